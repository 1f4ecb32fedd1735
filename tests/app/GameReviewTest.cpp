// The review of a whole game on the real window: every position evaluated, the moves judged,
// the marks and evaluations written into the game, the graph choosing a position, and the
// board left to the player throughout. The window's look: the summary below the graph, and the
// graph's level line, move numbers, marked moves and the board's position, read from its pixels.
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "EvalGraph.h"
#include "Pgn.h"
#include "ReviewWindow.h"
#include "SpeedButton.h"

namespace {

constexpr int kWaitMs = 120000;  // a bound for a broken build, not a speed demand

// Black's 3... Nf6 lets white mate at once.
constexpr const char* kBlunderGame = "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n";

class GameReview : public AppTest {
 protected:
  void OpenText(const char* text) {
    const QString path = Folder.filePath(QStringLiteral("partida.pgn"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    OpenDialog.Answer = path;
    Window->AbrirPartida1->trigger();
    ASSERT_EQ(Errors.Shown, QStringList());
  }

  /// Starts the review and waits for its end.
  void Review() {
    Window->ReviewAction->trigger();
    ASSERT_NE(Window->ReviewWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Window->ReviewWindow->Running(); }, kWaitMs));
  }

  QString Summary() const { return Accessible(QStringLiteral("Resumo da análise")); }

  /// The review window's label of that accessible name.
  QLabel* Label(const QString& name) const {
    for (QLabel* label : Window->ReviewWindow->findChildren<QLabel*>())
      if (label->accessibleName() == name) return label;
    return nullptr;
  }
  /// Its text.
  QString Accessible(const QString& name) const {
    const QLabel* label = Label(name);
    return label != nullptr ? label->text() : QString();
  }

  TEvalGraph* Graph() const { return Window->ReviewWindow->findChild<TEvalGraph*>(); }

  std::string Saved() {
    SaveDialog.Answer = Folder.filePath(QStringLiteral("analisada.pgn"));
    Window->SalvarPartida1->trigger();
    QFile file(SaveDialog.Answer);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::string text = file.readAll().toStdString();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  }

  QTemporaryDir Folder;
};

TEST_F(GameReview, MarksTheBlunderAndWritesTheReviewIntoTheGame) {
  TwoPlayers();
  OpenText(kBlunderGame);
  Review();
  EXPECT_EQ(Accessible(QStringLiteral("Estado da análise")), QStringLiteral("Análise concluída."));
  const QString summary = Summary();
  EXPECT_TRUE(summary.contains(QStringLiteral("Pretas:"))) << summary.toStdString();
  EXPECT_TRUE(summary.section(QLatin1Char('\n'), 1).contains(QStringLiteral("mates permitidos: 1")))
      << summary.toStdString();
  EXPECT_EQ(MoveList().at(5), QStringLiteral("              G8-F6 ??"));
  // The reason is listed under the summary, in the player's letters and in words.
  const auto* reasons = Window->ReviewWindow->findChild<QListWidget*>();
  ASSERT_NE(reasons, nullptr);
  ASSERT_TRUE(reasons->isVisible());
  const QList<QListWidgetItem*> blunder =
      reasons->findItems(QStringLiteral("3...Cf6?? permite mate em 1: 4.Dxf7#"), Qt::MatchExactly);
  ASSERT_EQ(blunder.size(), 1);
  EXPECT_EQ(blunder[0]->data(Qt::AccessibleTextRole).toString(),
            QStringLiteral("Cavalo f6: permite mate em 1: Dama captura f7, xeque-mate, as brancas vencem"));

  const std::string saved = Saved();
  EXPECT_NE(saved.find("[%reason permite mate em 1: 4.Dxf7#]"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Nf6 $4"), std::string::npos) << saved;
  EXPECT_NE(saved.find("[%eval"), std::string::npos) << saved;
  // Opened again, the game shows what the review wrote.
  Window->NovoJogo1->trigger();
  OpenDialog.Answer = SaveDialog.Answer;
  Window->AbrirPartida1->trigger();
  EXPECT_EQ(MoveList().at(5), QStringLiteral("              G8-F6 ??"));
  const pgn::FileResult read = pgn::ReadAll(saved);
  ASSERT_EQ(read.Games.size(), 1u);
  ASSERT_EQ(read.Games[0].Notes.size(), 7u);
  EXPECT_EQ(read.Games[0].Notes[5].Glyphs, std::vector<int>{4});
  EXPECT_EQ(read.Games[0].Notes[5].Reason, "permite mate em 1: 4.Dxf7#");
  // After the mate there is nothing to evaluate; before it, every move has its evaluation.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(read.Games[0].Notes[i].Eval.has_value()) << i;
}

TEST_F(GameReview, TheGraphChoosesThePositionAndTheBoardStaysFree) {
  TwoPlayers();
  OpenText(kBlunderGame);
  Review();
  TEvalGraph* graph = Graph();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->accessibleName(), QStringLiteral("Gráfico da avaliação"));
  // The position after 2. Qh5 (three half-moves) is on the board after a click there.
  int x = 0;
  while (x < graph->width() && graph->IndexAt(x) != 3) ++x;
  ASSERT_EQ(graph->IndexAt(x), 3);
  QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(x, graph->height() / 2));
  EXPECT_TRUE(graph->accessibleDescription().startsWith(QStringLiteral("Posição 3 de 7: brancas ")))
      << graph->accessibleDescription().toStdString();
  EXPECT_EQ(Board->PieceAt(Square::H5), 'Q');
  EXPECT_EQ(Board->PieceAt(Square::C6), ' ');
  EXPECT_FALSE(Board->WhiteToMove());

  // A move played there starts a new line; the review's marks of the moves before it stay.
  Drag(Square::G7, Square::G6);
  EXPECT_EQ(MoveList().size(), 4);
  EXPECT_EQ(MoveList().at(3), QStringLiteral("              G7-G6"));
}

TEST_F(GameReview, CancellingKeepsTheGameAsItWas) {
  TwoPlayers();
  OpenText(kBlunderGame);
  Window->ReviewAction->trigger();
  QPushButton* cancel = nullptr;
  for (QPushButton* button : Window->ReviewWindow->findChildren<QPushButton*>())
    if (button->text() == QStringLiteral("&Cancelar")) cancel = button;
  ASSERT_NE(cancel, nullptr);
  ASSERT_TRUE(cancel->isEnabled());
  cancel->click();
  EXPECT_FALSE(Window->ReviewWindow->Running());
  EXPECT_EQ(Accessible(QStringLiteral("Estado da análise")), QStringLiteral("Análise cancelada."));
  EXPECT_EQ(MoveList().at(5), QStringLiteral("              G8-F6"));
  EXPECT_EQ(Saved().find("[%eval"), std::string::npos);
}

/// Whether a pixel of that colour lies within `box` of the image.
bool Shows(const QImage& image, const QRect& box, const QColor& color) {
  for (int y = std::max(0, box.top()); y <= std::min(image.height() - 1, box.bottom()); ++y)
    for (int x = std::max(0, box.left()); x <= std::min(image.width() - 1, box.right()); ++x)
      if (image.pixelColor(x, y) == color) return true;
  return false;
}

TEST_F(GameReview, TheSummaryStandsWholeBelowTheGraphAtTheDefaultSizeAndWhenNarrowed) {
  TwoPlayers();
  OpenText(kBlunderGame);
  Review();
  TEvalGraph* graph = Graph();
  ASSERT_NE(graph, nullptr);
  TReviewWindow* window = Window->ReviewWindow;
  const QLabel* summary = Label(QStringLiteral("Resumo da análise"));
  ASSERT_NE(summary, nullptr);
  ASSERT_FALSE(summary->text().isEmpty());
  for (const bool narrowed : {false, true}) {
    if (narrowed) window->resize(window->minimumWidth(), window->height());
    QApplication::processEvents();
    EXPECT_GE(summary->geometry().top(), graph->geometry().bottom()) << narrowed;
    EXPECT_GE(graph->height(), graph->minimumHeight()) << narrowed;
    EXPECT_GE(summary->height(), summary->heightForWidth(summary->width())) << narrowed;
    for (const QPushButton* button : window->findChildren<QPushButton*>())
      EXPECT_GE(button->geometry().top(), summary->geometry().bottom()) << button->text().toStdString();
  }
}

// Each line of the move list ends in the review's mark; the graph has a dot of its colour at
// the position after the move, and none of another mark's.
TEST_F(GameReview, TheGraphShowsTheLevelLineTheMarkedMovesAndTheBoardsPosition) {
  TwoPlayers();
  OpenText(kBlunderGame);
  Review();
  TEvalGraph* graph = Graph();
  ASSERT_NE(graph, nullptr);
  const QImage image = graph->grab().toImage();
  const QRectF plot = graph->PlotArea();
  const int level = static_cast<int>(plot.center().y());
  int onLevel = 0;
  for (int x = static_cast<int>(plot.left()); x < plot.right(); ++x)
    onLevel += Shows(image, QRect(x, level - 1, 1, 3), TEvalGraph::MarkColor(review::Mark::None)) ? 1 : 0;
  EXPECT_GT(onLevel, plot.width() * 3 / 4);

  const std::vector<std::pair<const char*, review::Mark>> marks = {
      {" ??", review::Mark::Blunder}, {" ?!", review::Mark::Inaccuracy}, {" ?", review::Mark::Mistake}};
  const QStringList lines = MoveList();
  constexpr int kMoveLines = 7;
  ASSERT_EQ(lines.size(), kMoveLines + 1);  // the moves, then the result
  ASSERT_TRUE(lines[5].endsWith(" ??"));
  for (int i = 0; i < kMoveLines; ++i) {
    review::Mark marked = review::Mark::None;
    for (const auto& [suffix, mark] : marks)
      if (marked == review::Mark::None && lines[i].endsWith(QLatin1String(suffix))) marked = mark;
    const QRect column(static_cast<int>(graph->XOf(i + 1)) - 2, 0, 5, image.height());
    for (const auto& [suffix, mark] : marks)
      EXPECT_EQ(Shows(image, column, TEvalGraph::MarkColor(mark)), mark == marked)
          << lines[i].toStdString() << " shows" << suffix;
  }

  // The line of the position on the board follows it: the game's end, then two steps back.
  const QColor line = graph->palette().color(QPalette::Highlight);
  const auto lineAt = [&](int index) {
    const QImage shown = graph->grab().toImage();
    return Shows(shown, QRect(static_cast<int>(graph->XOf(index)) - 1, level + 8, 3, 1), line);
  };
  EXPECT_TRUE(lineAt(7));
  Window->btVoltar->click();
  Window->btVoltar->click();
  ASSERT_EQ(Board->PieceAt(Square::F6), ' ');
  EXPECT_TRUE(lineAt(5));
  EXPECT_FALSE(lineAt(7));
}

// The move numbers stand under the positions after white's moves, as many as have room.
TEST(EvalGraph, NumbersTheMovesThatHaveRoom) {
  struct Row {
    int positions;
    int firstMove;
    bool whiteFirst;
    std::vector<TEvalGraph::Numbered> numbered;
  };
  const Row rows[] = {
      {8, 1, true, {{1, 1}, {3, 2}, {5, 3}, {7, 4}}},
      {6, 30, false, {{2, 31}, {4, 32}}},  // black's move 30 first
      {2, 1, false, {}},                   // a single move, black's
  };
  TEvalGraph graph;
  graph.resize(480, 180);
  for (const Row& row : rows) {
    graph.SetScores(std::vector<std::optional<double>>(static_cast<std::size_t>(row.positions), 0.5));
    graph.SetFirstMove(row.firstMove, row.whiteFirst);
    EXPECT_EQ(graph.NumberedMoves(), row.numbered) << row.positions << " from " << row.firstMove;
  }
  // A long game numbers every 5th, 10th, 20th... move, far enough apart to be read.
  graph.SetScores(std::vector<std::optional<double>>(401, 0.5));
  graph.SetFirstMove(1, true);
  const std::vector<TEvalGraph::Numbered> numbered = graph.NumberedMoves();
  ASSERT_GE(numbered.size(), 2u);
  const int every = numbered[1].Number - numbered[0].Number;
  EXPECT_TRUE(every == 10 || every == 20 || every == 50) << every;
  const double apart = graph.XOf(numbered[1].Index) - graph.XOf(numbered[0].Index);
  EXPECT_GT(apart, graph.fontMetrics().horizontalAdvance(QStringLiteral("200")));
  for (const auto& [index, number] : numbered) EXPECT_EQ(number % every, 0) << number;
  // Each number is drawn under its position.
  const QImage image = graph.grab().toImage();
  const QRectF plot = graph.PlotArea();
  const QColor text = graph.palette().color(QPalette::WindowText);
  for (const auto& [index, number] : numbered) {
    const QRect under(static_cast<int>(graph.XOf(index)) - 10, static_cast<int>(plot.bottom()) + 4, 21,
                      graph.height() - static_cast<int>(plot.bottom()) - 4);
    bool drawn = false;
    for (int y = under.top(); y <= under.bottom() && !drawn; ++y)
      for (int x = std::max(0, under.left()); x <= std::min(image.width() - 1, under.right()); ++x)
        drawn = drawn || image.pixelColor(x, y).lightness() < text.lightness() + 60;
    EXPECT_TRUE(drawn) << number;
  }
}

}  // namespace
