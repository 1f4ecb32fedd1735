// The window that grows: the board takes the room the panels leave and keeps the form's
// proportions, each panel beside it shows and hides from "Exibir", and the window's size,
// place and panels are kept between runs.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "AppTestSupport.h"
#include "RowName.h"
#include "SpeedButton.h"

namespace {

class Layout : public AppTest {
 protected:
  /// Gives the window a client area of `size` and lets the board repaint.
  void ResizeClient(QSize size) {
    Window->resize(size + Window->size() - Window->centralWidget()->size());
    QCoreApplication::processEvents();
  }
  /// Where a control stands in the front panel's client area, as the form places it.
  QRect InFront(const QWidget* control) const { return control->geometry().translated(-2, -2); }
  QSize FrontClient() const { return Window->Frente2->ClientSize(); }
};

TEST_F(Layout, OpensAsTheFormWithEveryControlInItsPlace) {
  EXPECT_EQ(Window->centralWidget()->size(), QSize(633, 407));
  EXPECT_EQ(Window->centralWidget()->minimumSize(), QSize(633, 407));
  EXPECT_EQ(InFront(Board), QRect(12, 13, 368, 368));
  EXPECT_EQ(Board->SizeOfSquare(), 40);
  EXPECT_EQ(Board->SizeOfBorder(), 24);
  EXPECT_EQ(Board->CoordFont().Height(), -9);
  EXPECT_EQ(Board->LineStyle().Width, 1);
  EXPECT_EQ(Board->PieceSize(), 40);
  EXPECT_EQ(InFront(Window->btVoltar), QRect(390, 13, 71, 70));
  EXPECT_EQ(InFront(Window->btoutro), QRect(532, 83, 71, 70));
  EXPECT_EQ(InFront(Window->Label1).topLeft(), QPoint(390, 162));
  // Under the list, the line of the opening's name.
  EXPECT_EQ(InFront(Window->ListBox1), QRect(390, 178, 211, 159));
  EXPECT_EQ(InFront(Window->Abertura1), QRect(390, 337, 211, 16));
  EXPECT_EQ(InFront(Window->Panel1), QRect(390, 359, 211, 21));

  ResizeClient({400, 300});
  EXPECT_EQ(Window->centralWidget()->size(), QSize(633, 407)) << "the form is the smallest size";
}

struct SizeCase {
  const char* name;
  QSize client;
  int square;
};

class BoardSize : public Layout, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BoardSize, FollowsTheRoomAndThePanelsFollowTheBoard) {
  ResizeClient(GetParam().client);
  const int s = GetParam().square;
  EXPECT_EQ(Board->SizeOfSquare(), s);
  EXPECT_EQ(Board->SizeOfBorder(), (24 * s + 20) / 40);
  EXPECT_EQ(Board->CoordFont().Height(), -((9 * s + 20) / 40));
  EXPECT_EQ(Board->LineStyle().Width, (s + 20) / 40);
  EXPECT_EQ(Board->PieceSize(), s) << "the shaded pieces fill their square";
  EXPECT_EQ(Board->width(), Board->height());
  EXPECT_EQ(Board->width(), 8 * Board->SizeOfSquare() + 2 * Board->SizeOfBorder());

  // The column stands right of the board and reaches down to the status line at the bottom;
  // the opening's name stands between the list and the status line.
  const QRect board = InFront(Board);
  const QRect list = InFront(Window->ListBox1);
  const QRect opening = InFront(Window->Abertura1);
  const QRect status = InFront(Window->Panel1);
  EXPECT_EQ(InFront(Window->btVoltar).left(), board.right() + 11);
  EXPECT_EQ(list.left(), board.right() + 11);
  EXPECT_EQ(status.bottom(), FrontClient().height() - 12);
  EXPECT_EQ(list.bottom() + 1, opening.top());
  EXPECT_EQ(opening.bottom() + 7, status.top());
  EXPECT_EQ(status.width(), list.width());
  EXPECT_GE(list.width(), 211);
  for (const QRect& r : {board, list, status})
    EXPECT_TRUE(QRect(QPoint(0, 0), FrontClient()).contains(r)) << r.x() << "," << r.y();
}

// The client areas for a square of 1, 1.5 and 2 times the form's, a common desktop size, and
// windows much wider or taller than the form.
const SizeCase kSizes[] = {
    {"Form", {633, 407}, 40},     {"OneAndAHalf", {817, 591}, 60},   {"Twice", {1001, 775}, 80},
    {"Desktop", {1200, 878}, 91}, {"WideAndShort", {2000, 407}, 40}, {"NarrowAndTall", {633, 1000}, 40},
};

INSTANTIATE_TEST_SUITE_P(Window, BoardSize, ::testing::ValuesIn(kSizes), RowName());

TEST_F(Layout, EachPanelHidesFromTheMenuAndTheBoardTakesTheColumnsRoom) {
  ResizeClient({800, 1000});
  const int withColumn = Board->SizeOfSquare();
  EXPECT_EQ(Window->Exibir1->actions().size(), 7)
      << "three panels, the clocks, the explorer, a separator, the full screen";

  Window->Desenvolvimento1->trigger();
  EXPECT_FALSE(Window->Desenvolvimento1->isChecked());
  EXPECT_FALSE(Window->ListBox1->isVisible());
  EXPECT_FALSE(Window->Label1->isVisible());
  Window->Situacao1->trigger();
  EXPECT_FALSE(Window->Panel1->isVisible());
  EXPECT_TRUE(Window->btNovo->isVisible());
  EXPECT_EQ(Board->SizeOfSquare(), withColumn) << "the buttons keep the column";

  Window->Botoes1->trigger();
  EXPECT_FALSE(Window->btNovo->isVisible());
  EXPECT_GT(Board->SizeOfSquare(), withColumn) << "no column left: the board takes its room";
  EXPECT_LE(InFront(Board).right(), FrontClient().width());

  Window->Desenvolvimento1->trigger();  // the list alone comes back, at the top of the column
  EXPECT_TRUE(Window->ListBox1->isVisible());
  EXPECT_EQ(InFront(Window->Label1).top(), 13);
  EXPECT_EQ(InFront(Window->Abertura1).bottom(), FrontClient().height() - 12);
  EXPECT_EQ(Board->SizeOfSquare(), withColumn);
}

TEST_F(Layout, FullScreenComesAndGoesOnItsShortcut) {
  QTest::keyClick(Window.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Window->isFullScreen());
  EXPECT_TRUE(Window->TelaCheia1->isChecked());
  QTest::keyClick(Window.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(Window->isFullScreen());
  EXPECT_FALSE(Window->TelaCheia1->isChecked());
}

class KeptLayout : public KeptSettingsTest {
 protected:
  void SetUp() override {
    KeptSettingsTest::SetUp();
    Standard = Window->geometry();
  }

  QRect Standard;  // where a first run opens the window
};

TEST_F(KeptLayout, TheSizePlaceAndPanelsComeBackInTheNextRun) {
  Window->Situacao1->trigger();
  Window->setGeometry(QRect(QPoint(30, 40), QSize(700, 500)));
  const QRect kept = Window->geometry();
  Window.reset();
  BuildWindow();
  EXPECT_EQ(Window->geometry(), kept);
  EXPECT_FALSE(Window->Situacao1->isChecked());
  EXPECT_FALSE(Window->Panel1->isVisible());
  EXPECT_TRUE(Window->ListBox1->isVisible());
}

struct PlaceCase {
  const char* name;
  QRect place;
};

class UnfitPlace : public KeptLayout, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(UnfitPlace, OpensTheWindowAsTheFirstTime) {
  Window->setGeometry(GetParam().place);
  Window.reset();
  BuildWindow();
  EXPECT_EQ(Window->geometry(), Standard);
  EXPECT_EQ(Window->centralWidget()->size(), QSize(633, 407));
}

// The offscreen screen is 800 x 600.
const PlaceCase kUnfit[] = {
    {"FromALargerScreen", QRect(0, 0, 3000, 2000)},
    {"BeyondTheEdge", QRect(5000, 4000, 700, 500)},
    {"PartlyOff", QRect(500, 300, 700, 500)},
};

INSTANTIATE_TEST_SUITE_P(Window, UnfitPlace, ::testing::ValuesIn(kUnfit), RowName());

TEST_F(KeptLayout, AnUnreadableRecordOpensTheWindowAsTheFirstTime) {
  Window.reset();
  for (const auto& [geometry, place] :
       {std::pair<QVariant, QVariant>{QByteArray("banana"), QRect(30, 40, 700, 500)},
        {QStringLiteral("banana"), QStringLiteral("x")},
        {QByteArray(), QRect(30, 40, 700, 500)}}) {
    Store->setValue(QStringLiteral("Window/Geometry"), geometry);
    Store->setValue(QStringLiteral("Window/Place"), place);
    BuildWindow();
    EXPECT_EQ(Window->geometry(), Standard);
    Window.reset();
  }
}

}  // namespace
