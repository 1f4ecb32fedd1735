// The deferred drag of the control base, driven by real mouse events: what the control
// sees, in order, for each way a drag can go.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "GraphicControl.h"

namespace {

// Joins the two coordinates with a bare comma, so QPoint(20, 25) gives "20,25", the form the
// expected logs use.
std::string Text(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

const char* StateName(TDragState state) {
  switch (state) {
    case TDragState::dsDragEnter:
      return "enter";
    case TDragState::dsDragLeave:
      return "leave";
    case TDragState::dsDragMove:
      return "move";
  }
  // Reached only by a value outside the three enumerators. The switch has no default, so a
  // compiler can warn when a new state is added.
  return "?";
}

/// A control that writes down every input call it gets; it begins a drag on every press.
class ProbeControl final : public TGraphicControl {
 public:
  // The handlers live in the control and capture it by pointer, so "start" and "end" land in the
  // same log as the overridden methods and their relative order can be checked.
  explicit ProbeControl(QWidget* parent) : TGraphicControl(parent) {
    OnStartDrag = [this](TObject*) { Note("start"); };
    OnEndDrag = [this](TObject*, TObject* target, int x, int y) {
      // "none" stands for a null target as well as for another object; only this control itself
      // gives "self".
      Note(std::string("end ") + (target == this ? "self " : "none ") + Text({x, y}));
    };
  }
  void Paint() override {}

  // Read at each press, so a test has to set it before pressing the button.
  bool BeginsDrag = true;
  // Entries are joined with "; " and compared as one string, so a missing, extra or misplaced call
  // fails the test.
  std::string Log;

 protected:
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
    // "down" is noted before BeginDrag runs, because BeginDrag leads to OnStartDrag and the rows
    // expect "down; start" in that order.
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    Note("down");
    if (BeginsDrag) BeginDrag(false);
  }
  // This and the next two overrides only take notes. In the rows that drag, none of "move", "up"
  // and "click" is expected, which shows that the drag keeps these events from the control.
  void MouseMove(TShiftState, int, int) override { Note("move"); }
  void MouseUp(TMouseButton, TShiftState, int, int) override { Note("up"); }
  void Click() override { Note("click"); }
  void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override {
    // The base runs first because it settles Accept; noting before the call would log the value
    // passed in, not the answer.
    TGraphicControl::DragOver(Source, X, Y, State, Accept);
    Note(std::string("over ") + StateName(State) + " " + Text({X, Y}) + (Accept ? " yes" : " no") +
         (Source == this ? "" : " foreign"));
  }
  void DragDrop(TObject* Source, int X, int Y) override {
    TGraphicControl::DragDrop(Source, X, Y);
    Note("drop " + Text({X, Y}));
  }
  // A release before the threshold was a click on the spot, not an ended drag.
  void DragCanceled() override { Note(DragStarted() ? "cancel" : "cancel unstarted"); }

 private:
  void Note(const std::string& what) { Log += (Log.empty() ? "" : "; ") + what; }
};

// Unassigned sets no OnDragOver at all, LeavesAccept sets one that does not touch its accept
// argument, and Refuses sets one that turns it to false. The first two differ: without a handler
// the rows expect "no", with an idle one "yes".
enum class Handler { Unassigned, LeavesAccept, Refuses };

struct Gesture {
  // Also becomes the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  bool beginsDrag;
  Qt::MouseButton button;
  Handler onDragOver;
  std::vector<QPoint> moves;  // after the press at (20, 20); the release is at the last point
  const char* expected;
};

// The control is 100 x 100 at (50, 50) of its window; (150, 20) lies outside it.
// clang-format off
const Gesture kGestures[] = {
    {"ReleaseWithoutMovingCancels", true, Qt::LeftButton, Handler::LeavesAccept, {},
     "down; start; cancel unstarted; end none 20,20"},
    {"FourPixelsDoNotStartTheDrag", true, Qt::LeftButton, Handler::LeavesAccept, {{24, 16}},
     "down; start; cancel unstarted; end none 24,16"},
    {"FivePixelsStartItAndTheReleaseAsksAgain", true, Qt::LeftButton, Handler::LeavesAccept, {{20, 25}},
     "down; start; over enter 20,25 yes; over move 20,25 yes; drop 20,25; end self 20,25"},
    {"WithoutOnDragOverNothingIsAccepted", true, Qt::LeftButton, Handler::Unassigned, {{25, 20}, {40, 40}},
     "down; start; over enter 25,20 no; over move 40,40 no; over move 40,40 no; cancel; end none 40,40"},
    {"AHandlerMayRefuse", true, Qt::LeftButton, Handler::Refuses, {{25, 20}},
     "down; start; over enter 25,20 no; over move 25,20 no; cancel; end none 25,20"},
    {"ReleaseOutsideTheControlCancels", true, Qt::LeftButton, Handler::LeavesAccept, {{25, 20}, {150, 20}},
     "down; start; over enter 25,20 yes; over leave 150,20 yes; cancel; end none 150,20"},
    {"ComingBackEntersAgain", true, Qt::LeftButton, Handler::LeavesAccept, {{25, 20}, {150, 20}, {30, 30}},
     "down; start; over enter 25,20 yes; over leave 150,20 yes; over enter 30,30 yes; "
     "over move 30,30 yes; drop 30,30; end self 30,30"},
    {"AnotherButtonDragsLikeTheLeft", true, Qt::RightButton, Handler::LeavesAccept, {{20, 30}},
     "down; start; over enter 20,30 yes; over move 20,30 yes; drop 20,30; end self 20,30"},
    {"WithoutADragTheControlGetsTheMouse", false, Qt::LeftButton, Handler::LeavesAccept, {{30, 30}},
     "down; move; up; click"},
};
// clang-format on

void PrintTo(const Gesture& g, std::ostream* os) { *os << g.name; }

// The fixture keeps no state; each row builds its own window and control, so no drag carries over
// between rows.
class DragProtocol : public ::testing::TestWithParam<Gesture> {};

TEST_P(DragProtocol, CallsTheControlInOrder) {
  const Gesture& g = GetParam();
  QWidget window;
  window.resize(200, 200);
  // Declared after its parent window, so it is destroyed first and leaves the parent's list of
  // children. In the opposite order the window would try to delete an object on the stack.
  ProbeControl control(&window);
  control.setGeometry(50, 50, 100, 100);
  control.BeginsDrag = g.beginsDrag;
  // A row with Handler::Unassigned matches neither condition and leaves OnDragOver empty.
  if (g.onDragOver == Handler::LeavesAccept)
    control.OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool&) {};
  if (g.onDragOver == Handler::Refuses)
    control.OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = false; };
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  QPoint at(20, 20);
  QTest::mousePress(&control, g.button, {}, at);
  // The assignment inside the call makes `at` follow the pointer. With moves {25, 20} and {150,
  // 20} the release comes at 150,20; with no moves it stays at the press point 20,20.
  for (const QPoint& p : g.moves) QTest::mouseMove(&control, at = p);
  QTest::mouseRelease(&control, g.button, {}, at);

  EXPECT_EQ(control.Log, g.expected);
  EXPECT_FALSE(control.Dragging());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the drag's cursor is put away";
}

INSTANTIATE_TEST_SUITE_P(Gestures, DragProtocol, ::testing::ValuesIn(kGestures),
                         [](const auto& row) { return std::string(row.param.name); });

// The handler accepts where X is below 50: 30 gives the hand, 70 is inside but refused, and 170
// lies beyond the control's width of 100.
TEST(DragProtocolCursor, ShowsTheDragCursorWhereTheDropIsTakenAndNoDropElsewhere) {
  QWidget window;
  window.resize(200, 200);
  ProbeControl control(&window);
  control.setGeometry(50, 50, 100, 100);
  control.SetDragCursor(crHandPoint);
  control.OnDragOver = [](TObject*, TObject*, int X, int, TDragState, bool& accept) { accept = X < 50; };
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseMove(&control, QPoint(30, 30));
  // An assertion, since the next line dereferences the pointer, which is null when no override
  // cursor is set.
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
  QTest::mouseMove(&control, QPoint(70, 30));
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
  QTest::mouseMove(&control, QPoint(170, 30));
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor) << "outside the control";
  QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(170, 30));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(DragProtocolCursor, AControlDestroyedDuringADragPutsItsCursorAway) {
  QWidget window;
  window.resize(200, 200);
  // On the heap, so that it can be deleted in the middle of the drag while its window lives on.
  auto* control = new ProbeControl(&window);
  control->setGeometry(50, 50, 100, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::mousePress(control, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseMove(control, QPoint(40, 40));
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  delete control;
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // Lets go of the button that is still down, so that it does not reach the next test as pressed.
  // The point 40,40 of the control, which sat at 50,50, is 90,90 in the window.
  QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(90, 90));
}

}  // namespace
