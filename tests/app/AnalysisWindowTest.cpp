// The analysis on the real window: the panel with its score, lines and bar, the best move's
// arrow, a line's position shown and left, a program that fails during analysis, the hint,
// and the panel's choices kept between runs.

#include <QClipboard>
#include <QDeadlineTimer>
#include <QLabel>
#include <functional>

#include "AnalysisPanel.h"
#include "AppTestSupport.h"
#include "EvalBar.h"
#include "FakeEngine.h"

namespace {

/// Lets the window hear its searches until `done` holds (a generous bound only against a hang).
template <class Done>
bool Eventually(Done done) {
  const QDeadlineTimer bound(60000);
  while (!done() && !bound.hasExpired()) QTest::qWait(20);
  return done();
}

class Analysis : public AppTest {
 protected:
  void PastePosition(const char* fen) {
    QApplication::clipboard()->setText(QString::fromUtf8(fen));
    Window->ColarPosicao1->trigger();
  }
  QLabel* Label(const char* description) const {
    for (QLabel* label : Window->AnalysisPanel->findChildren<QLabel*>())
      if (label->accessibleDescription() == QString::fromUtf8(description)) return label;
    return nullptr;
  }
  /// What a screen reader reads of the label.
  QString Text(const char* description) const {
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(Label(description));
    return said == nullptr ? QString() : said->text(QAccessible::Name);
  }
  bool Analysed() const {
    return !Text("Linha 1").isEmpty() && Board->ArrowFrom(TChessBrd::ArrowKind::BestMove) != Square::None;
  }
};

TEST_F(Analysis, ShowsTheScoreLinesBarAndArrowOfThePositionShownAndStopsWhenHidden) {
  TwoPlayers();
  ASSERT_FALSE(Window->AnalysisPanel->isVisible());
  Window->ShowAnalysisAction->trigger();
  EXPECT_TRUE(Window->ShowAnalysisAction->isChecked());
  ASSERT_TRUE(Window->AnalysisPanel->isVisible());
  EXPECT_TRUE(Window->EvaluationBar->isVisible());
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(Window->AnalysisPanel)->text(QAccessible::Name).toStdString(),
      "Análise");
  ASSERT_TRUE(Eventually([&] { return Analysed(); }));
  // From the start white stands a little better or level; the score is written from white's side.
  EXPECT_TRUE(Text("Avaliação").contains(QRegularExpression(QStringLiteral("^(\\+|−)?\\d+,\\d\\d$"))))
      << Text("Avaliação").toStdString();
  EXPECT_TRUE(Text("Profundidade e velocidade").startsWith(QStringLiteral("Prof. ")));
  // A line reads as its score and moves, numbered as the move list numbers them.
  EXPECT_TRUE(Text("Linha 1").contains(QStringLiteral(" 1. "))) << Text("Linha 1").toStdString();
  EXPECT_FALSE(Text("Linha 1").contains(QLatin1Char('<'))) << Text("Linha 1").toStdString();
  EXPECT_FALSE(Window->EvaluationBar->accessibleDescription().isEmpty());

  // Another position: black mates at once, which the score says from white's side.
  PastePosition("1r4k1/8/8/8/8/8/5PPP/6K1 b - - 0 1");
  ASSERT_TRUE(Eventually([&] { return Text("Avaliação") == QStringLiteral("−M1"); }));
  EXPECT_EQ(Board->ArrowFrom(TChessBrd::ArrowKind::BestMove), Square::B8);
  EXPECT_EQ(Board->ArrowTo(TChessBrd::ArrowKind::BestMove), Square::B1);
  EXPECT_DOUBLE_EQ(Window->EvaluationBar->WhiteShare(), 0.0);

  // The arrow is its own switch.
  Window->BestMoveArrowAction->trigger();
  EXPECT_EQ(Board->ArrowFrom(TChessBrd::ArrowKind::BestMove), Square::None);
  Window->BestMoveArrowAction->trigger();
  EXPECT_EQ(Board->ArrowFrom(TChessBrd::ArrowKind::BestMove), Square::B8);

  Window->ShowAnalysisAction->trigger();
  EXPECT_FALSE(Window->AnalysisPanel->isVisible());
  EXPECT_EQ(Board->ArrowFrom(TChessBrd::ArrowKind::BestMove), Square::None);
}

TEST_F(Analysis, AClickOnALinesMoveShowsItsPositionUntilEscOrAPressOnTheBoard) {
  TwoPlayers();
  Window->ShowAnalysisAction->trigger();
  ASSERT_TRUE(Eventually([&] { return Analysed(); }));
  const std::string game = Board->Position();
  const QStringList moves = MoveList();
  const auto back = std::initializer_list<std::function<void()>>{
      [&] { QTest::keyClick(Window.get(), Qt::Key_Escape); },
      [&] { QTest::mouseClick(Board, Qt::LeftButton, {}, Centre(Square::E4)); }};
  for (const auto& goBack : back) {
    emit Label("Linha 1")->linkActivated(QStringLiteral("0:1"));
    EXPECT_TRUE(Board->Previewing());
    EXPECT_EQ(Board->ArrowFrom(TChessBrd::ArrowKind::BestMove), Square::None);
    EXPECT_EQ(Board->Position(), game);
    goBack();
    EXPECT_FALSE(Board->Previewing());
    EXPECT_NE(Board->ArrowFrom(TChessBrd::ArrowKind::BestMove), Square::None);
    EXPECT_EQ(Board->Position(), game);
    EXPECT_EQ(MoveList(), moves);
  }
}

TEST_F(Analysis, AProgramThatDiesIsNamedAndTheBuiltInEngineAnalysesOnWithTheGameUntouched) {
  QTemporaryDir folder;
  TwoPlayers();
  ExternalEngine program = Board->ChosenEngine();
  program.Program = ScriptProgram(folder, "exit 3").toStdString();
  Board->SetChosenEngine(program);
  const QStringList moves = MoveList();
  Window->ShowAnalysisAction->trigger();
  ASSERT_TRUE(Eventually([&] { return !Errors.Shown.isEmpty() && Analysed(); }));
  EXPECT_TRUE(Errors.Shown.front().contains(QStringLiteral("Falso"))) << Errors.Shown.front().toStdString();
  EXPECT_EQ(MoveList(), moves);
  EXPECT_EQ(Board->ChosenEngine().Program, program.Program);  // the game's choice stays
}

TEST_F(Analysis, TheHintShowsAndSaysTheBestMoveWhenAHumanCanMove) {
  TwoPlayers();
  PastePosition("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
  QTest::keyClick(Window.get(), Qt::Key_H, Qt::ControlModifier);
  ASSERT_TRUE(
      Eventually([&] { return Window->Anuncio1->Caption().startsWith(QStringLiteral("Sugestão: ")); }));
  EXPECT_TRUE(Window->Anuncio1->Caption().contains(QStringLiteral("Torre a8")))
      << Window->Anuncio1->Caption().toStdString();
  EXPECT_EQ(Board->ArrowFrom(TChessBrd::ArrowKind::Hint), Square::A1);
  EXPECT_EQ(Board->ArrowTo(TChessBrd::ArrowKind::Hint), Square::A8);

  PastePosition("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1");  // black is mated: nobody's turn
  Window->HintAction->trigger();
  EXPECT_EQ(Status().toStdString(), "A dica é para a vez de um jogador humano.");
}

// A position the rules have ended is not searched: the panel shows its result, and the arrow of
// the position before goes.
struct EndedRow {
  const char* name;
  const char* pasted;
  const char* score;   // the panel's, and the bar's
  const char* ending;  // the panel's figures
  double whiteShare;
  bool played;  // moves lead to it: the one before is analysed again
};

void PrintTo(const EndedRow& row, std::ostream* out) { *out << row.name; }

class EndedPosition : public Analysis, public ::testing::WithParamInterface<EndedRow> {};

TEST_P(EndedPosition, ShowsItsResultWithNoAnalystAtWork) {
  const EndedRow& row = GetParam();
  TwoPlayers();
  Window->ShowAnalysisAction->trigger();
  ASSERT_TRUE(Eventually([&] { return Analysed(); }));

  PastePosition(row.pasted);

  ASSERT_EQ(Errors.Shown, QStringList());
  EXPECT_FALSE(Window->Analysing());
  EXPECT_EQ(Board->ArrowFrom(TChessBrd::ArrowKind::BestMove), Square::None);
  EXPECT_EQ(Text("Avaliação"), QString::fromUtf8(row.score));
  EXPECT_EQ(Text("Profundidade e velocidade"), QString::fromUtf8(row.ending));
  EXPECT_EQ(Text("Linha 1"), QString());
  EXPECT_DOUBLE_EQ(Window->EvaluationBar->WhiteShare(), row.whiteShare);
  // A position before the end is analysed again.
  if (!row.played) return;
  Window->btVoltarClick();
  EXPECT_TRUE(Window->Analysing());
  ASSERT_TRUE(Eventually([&] { return Analysed(); }));
}

const EndedRow kEnded[] = {
    {"Mate", "1. f3 e5 2. g4 Qh4# 0-1", "0-1", "0-1 (xeque-mate)", 0.0, true},
    {"Stalemate", "7k/5K2/6Q1/8/8/8/8/8 b - - 0 1", "½-½", "½-½ (afogamento)", 0.5, false},
    {"BareKings", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "½-½", "½-½ (material insuficiente)", 0.5, false},
    {"ThirdRepetition", "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 *", "½-½", "½-½ (repetição tripla)", 0.5,
     true},
};

INSTANTIATE_TEST_SUITE_P(Analysis, EndedPosition, ::testing::ValuesIn(kEnded), RowName{});

class KeptAnalysis : public KeptSettingsTest {};

TEST_F(KeptAnalysis, ThePanelAndItsLinesAreKept) {
  TwoPlayers();
  Window->ShowAnalysisAction->trigger();
  Window->AnalysisPanel->SetLinesWanted(3);
  BuildWindow();
  EXPECT_TRUE(Window->ShowAnalysisAction->isChecked());
  EXPECT_TRUE(Window->AnalysisPanel->isVisible());
  EXPECT_EQ(Window->AnalysisPanel->LinesWanted(), 3);
}

}  // namespace
