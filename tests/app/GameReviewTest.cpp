// The review of a whole game on the real window: every position evaluated, the moves judged,
// the marks and evaluations written into the game, the graph choosing a position, and the
// board left to the player throughout.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "EvalGraph.h"
#include "Pgn.h"
#include "ReviewWindow.h"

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
    Window->AnalisarPartida1->trigger();
    ASSERT_NE(Window->AnalisePartida1, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Window->AnalisePartida1->Running(); }, kWaitMs));
  }

  QString Summary() const { return Accessible(QStringLiteral("Resumo da análise")); }

  /// The text of the review window's label of that accessible name.
  QString Accessible(const QString& name) const {
    for (const QLabel* label : Window->AnalisePartida1->findChildren<QLabel*>())
      if (label->accessibleName() == name) return label->text();
    return {};
  }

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

  const std::string saved = Saved();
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
  // After the mate there is nothing to evaluate; before it, every move has its evaluation.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(read.Games[0].Notes[i].Eval.has_value()) << i;
}

TEST_F(GameReview, TheGraphChoosesThePositionAndTheBoardStaysFree) {
  TwoPlayers();
  OpenText(kBlunderGame);
  Review();
  auto* graph = Window->AnalisePartida1->findChild<TEvalGraph*>();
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
  Window->AnalisarPartida1->trigger();
  QPushButton* cancel = nullptr;
  for (QPushButton* button : Window->AnalisePartida1->findChildren<QPushButton*>())
    if (button->text() == QStringLiteral("&Cancelar")) cancel = button;
  ASSERT_NE(cancel, nullptr);
  ASSERT_TRUE(cancel->isEnabled());
  cancel->click();
  EXPECT_FALSE(Window->AnalisePartida1->Running());
  EXPECT_EQ(Accessible(QStringLiteral("Estado da análise")), QStringLiteral("Análise cancelada."));
  EXPECT_EQ(MoveList().at(5), QStringLiteral("              G8-F6"));
  EXPECT_EQ(Saved().find("[%eval"), std::string::npos);
}

}  // namespace
