// The move list in algebraic notation as players read it: white's and black's moves side by
// side on a numbered row, what was written about a move under it in a lighter colour, the
// marks that judge a move in their colours, and every half-move still a line of its own for
// the mouse, the keys and a screen reader. The board's coordinates keep one line per half-move.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>

#include "AppTestSupport.h"
#include "RowName.h"

namespace {

class PairedMoves : public AppTest {
 protected:
  QListWidget& List() const { return *Window->ListBox1; }
  QRect Rect(int row) const { return List().visualItemRect(List().item(row)); }

  /// Opens a game pasted as a game file and shows it in algebraic notation.
  void Open(const char* game) {
    TwoPlayers();
    QApplication::clipboard()->setText(QString::fromUtf8(game));
    Window->ColarPosicao1->trigger();
    ASSERT_EQ(Errors.Shown, QStringList());
    Window->NotacaoAlgebrica1->trigger();
  }

  QImage LineImage(int row) const {
    return List().viewport()->grab(Rect(row)).toImage().convertToFormat(QImage::Format_RGB32);
  }

  QStringList Spoken() const {
    QStringList names;
    for (int row = 0; row < List().count(); ++row) {
      const QAccessibleInterface* line = AccessibleMoveLine(row);
      names << (line == nullptr ? QStringLiteral("(none)") : line->text(QAccessible::Name));
    }
    return names;
  }
};

bool Near(const QColor& a, const QColor& b) {
  constexpr int kTolerance = 24;
  return std::abs(a.red() - b.red()) <= kTolerance && std::abs(a.green() - b.green()) <= kTolerance &&
         std::abs(a.blue() - b.blue()) <= kTolerance;
}

bool Contains(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Near(image.pixelColor(x, y), colour)) return true;
  return false;
}

TEST_F(PairedMoves, WhiteAndBlackShareTheirNumberedRow) {
  Open("1. e4 c5 2. Nf3 d6 3. d4 *\n");
  EXPECT_EQ(MoveList(), (QStringList{"1. e4", "c5", "2. Cf3", "d6", "3. d4"}));
  for (const int white : {0, 2}) {
    EXPECT_EQ(Rect(white).top(), Rect(white + 1).top()) << "row of line " << white;
    EXPECT_LT(Rect(white).right(), Rect(white + 1).left()) << "black beside white, line " << white;
    EXPECT_GT(Rect(white + 2).top(), Rect(white).top()) << "next number under line " << white;
    EXPECT_EQ(Rect(white).left(), Rect(white + 2).left());
  }
}

TEST_F(PairedMoves, AGameBegunWithBlackLeavesWhitesPlaceEmpty) {
  Open("[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1\"]\n\n1... e5 2. Nf3 *\n");
  EXPECT_EQ(MoveList(), (QStringList{"1. …", "e5", "2. Cf3"}));
  EXPECT_EQ(Rect(0).top(), Rect(1).top());
  EXPECT_EQ(Spoken(), (QStringList{"1. …", "1... e5", "2. Cf3"}));
}

TEST_F(PairedMoves, ACommentShowsUnderItsMoveInALighterColourWithoutBraces) {
  Open("1. e4 {o centro} c5 2. Nf3 {[%eval 0.35] [%clk 0:04:51]} *\n");
  // Read out after the move, as written; the commands are never text.
  EXPECT_EQ(Spoken(), (QStringList{"1. e4 o centro", "1... c5", "2. Cf3"}));
  for (const QString& line : MoveList()) {
    EXPECT_FALSE(line.contains(QLatin1Char('{'))) << line.toStdString();
    EXPECT_FALSE(line.contains(QLatin1Char('['))) << line.toStdString();
  }
  // The row grows for the comment, under the move; the comment's ink is lighter than the move's.
  EXPECT_GT(Rect(0).height(), Rect(2).height());
  EXPECT_GE(Rect(2).top(), Rect(0).bottom()) << "the next row comes under the comment";
  const QImage line = LineImage(0);
  const int below = Rect(2).height();
  int darkest = 255;
  bool inked = false;
  for (int y = below; y < line.height(); ++y)
    for (int x = 0; x < line.width(); ++x) {
      darkest = std::min(darkest, qGray(line.pixel(x, y)));
      inked = inked || qGray(line.pixel(x, y)) < 200;
    }
  EXPECT_TRUE(inked) << "the comment is drawn under the move";
  EXPECT_GT(darkest, 60) << "the comment is lighter than the moves' black";

  // The clock from the file stands beside its move: the line has ink further right than the
  // same move without one.
  const auto inkRight = [](const QImage& image) {
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 160) right = std::max(right, x);
    return right;
  };
  const int withClock = inkRight(LineImage(2));
  Open("1. e4 c5 2. Nf3 *\n");
  EXPECT_GT(withClock, inkRight(LineImage(2)) + 10);
}

struct MarkRow {
  std::string name;
  const char* mark;
  QColor colour;
};

const MarkRow kMarks[] = {
    {"Dubious", "?!", QColor(214, 140, 0)},   {"Mistake", "?", QColor(230, 100, 20)},
    {"Blunder", "??", QColor(220, 40, 40)},   {"Good", "!", QColor(40, 160, 60)},
    {"Brilliant", "!!", QColor(0, 150, 150)},
};

class MarkColours : public PairedMoves, public ::testing::WithParamInterface<MarkRow> {};

TEST_P(MarkColours, AMarkIsDrawnInItsColour) {
  const MarkRow& row = GetParam();
  Open(("1. e4 c5" + std::string(row.mark) + " 2. Nf3 *\n").c_str());
  EXPECT_EQ(List().item(1)->text(), QString::fromUtf8("c5") + QString::fromUtf8(row.mark));
  EXPECT_TRUE(Contains(LineImage(1), row.colour));
  EXPECT_FALSE(Contains(LineImage(0), row.colour)) << "the move without a mark";
  Window->NotacaoInglesa1->trigger();
  EXPECT_TRUE(Contains(LineImage(1), row.colour)) << "in every algebraic notation";
}

INSTANTIATE_TEST_SUITE_P(MoveList, MarkColours, ::testing::ValuesIn(kMarks), RowName());

TEST_F(PairedMoves, TheCoordinatesKeepALineForEachHalfMove) {
  TwoPlayers();
  for (const char* move : {"e4", "c5", "Cf3"}) ASSERT_TRUE(Window->PlayTypedMove(QString::fromUtf8(move)));
  const QImage before = List().grab().toImage();
  const QStringList lines = MoveList();
  Window->NotacaoFiguras1->trigger();
  Window->NotacaoCoordenadas1->trigger();
  EXPECT_EQ(MoveList(), lines);
  for (int row = 1; row < List().count(); ++row) EXPECT_GT(Rect(row).top(), Rect(row - 1).top()) << row;
  EXPECT_EQ(List().grab().toImage(), before);
}

TEST_F(PairedMoves, EachHalfMoveIsALineOfItsOwnToAScreenReader) {
  Open("1. e4 c5 {siciliana} (1... e5 2. Nf3) 2. Nf3 d6?! {fraco} *\n");
  EXPECT_EQ(Spoken(),
            (QStringList{"1. e4", "1... c5 siciliana (1... e5 2. Cf3)", "2. Cf3", "2... d6?! fraco"}));
}

TEST_F(PairedMoves, AClickOrAKeyOnAHalfMoveTakesTheBoardThere) {
  Open("1. e4 c5 2. Nf3 d6 *\n");
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, Rect(1).center());
  EXPECT_EQ(Board->PieceAt(Square::C5), 'p');
  EXPECT_EQ(Board->PieceAt(Square::F3), ' ');
  EXPECT_TRUE(Board->WhiteToMove());
  EXPECT_EQ(List().currentRow(), 1);
  EXPECT_EQ(AccessibleMoveLine(1)->text(QAccessible::Description), QStringLiteral("Lance atual"));

  List().setFocus();
  QTest::keyClick(&List(), Qt::Key_Right);  // to white's next move, on the row under
  EXPECT_EQ(Board->PieceAt(Square::F3), 'N');
  EXPECT_FALSE(Board->WhiteToMove());
  EXPECT_EQ(List().currentRow(), 2);
}

TEST_F(PairedMoves, AFinishedGameEndsWithItsResultOnARowOfItsOwn) {
  Open("1. f3 e5 2. g4 Qh4# 0-1\n");
  ASSERT_EQ(List().count(), 5);
  EXPECT_TRUE(List().item(4)->text().startsWith(QStringLiteral("0-1")))
      << List().item(4)->text().toStdString();
  EXPECT_GT(Rect(4).top(), Rect(3).top());
  EXPECT_EQ(Rect(4).left(), Rect(0).left());
  EXPECT_GT(Rect(4).width(), Rect(0).width());
}

}  // namespace
