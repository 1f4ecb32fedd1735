// Games in PGN on the real window: opening a file and stepping through the game, a file of
// several games and its list, saving and reading back, dropped files, and bad files that
// leave the board's game as it was.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "AppTestSupport.h"
#include "GameListDialog.h"
#include "Pgn.h"

namespace {

constexpr int kWaitMs = 60000;  // a bound for a broken build, not a speed demand

// 18 half-moves, white to move at the end.
constexpr const char* kExchangeGame =
    "[Event \"Teste\"]\n[White \"Ana\"]\n[Black \"Rui\"]\n[Result \"1-0\"]\n\n"
    "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Bxc6 dxc6 5. O-O f6 6. d4 exd4 7. Nxd4 c5\n"
    "8. Nb3 Qxd1 9. Rxd1 Bg4 1-0\n";

class PgnWindowTest : public AppTest {
 protected:
  QString WriteFile(const QString& name, const QByteArray& text) {
    const QString path = Folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }

  /// Opens a file through the menu item, as the user picks it in the dialog.
  void Open(const QString& path) {
    OpenDialog.Answer = path;
    Window->AbrirPartida1->trigger();
  }

  /// The board's position after every move of the text's only game.
  static std::string EndOf(const char* text) {
    const pgn::FileResult file = pgn::ReadAll(text);
    EXPECT_EQ(file.Games.size(), 1u);
    const rules::Setup end = pgn::SetupAfter(file.Games.at(0), file.Games.at(0).Moves.size());
    return std::string(end.Position.Board.data() + 1, 64);
  }

  /// Runs `choose` on the list of games once it shows.
  void WhenTheListShows(std::function<void(TGameListDialog&)> choose) {
    QTimer::singleShot(0, [choose] {
      auto* list = qobject_cast<TGameListDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(list, nullptr);
      choose(*list);
    });
  }

  QTemporaryDir Folder;
};

TEST_F(PgnWindowTest, AnOpenedGameCanBeSteppedThroughAndPlayedOnFromAnyPoint) {
  TwoPlayers();
  const QString path = WriteFile(QStringLiteral("troca.pgn"), kExchangeGame);
  Open(path);

  EXPECT_EQ(Errors.Shown, QStringList());
  EXPECT_EQ(Board->Position(), EndOf(kExchangeGame));
  EXPECT_TRUE(Board->WhiteToMove());
  ASSERT_EQ(MoveList().size(), 18);
  EXPECT_EQ(MoveList()[8], "5. E1-G1");
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Zarquel - ") + path);
  EXPECT_EQ(OpenDialog.Filter, QStringLiteral("Partidas PGN (*.pgn)|*.pgn|Todos os arquivos (*.*)|*.*"));

  for (int i = 0; i < 18; ++i) Window->Retroceder1->trigger();
  EXPECT_EQ(Board->Position(), kInitialPosition);
  EXPECT_TRUE(Board->WhiteToMove());
  for (int i = 0; i < 18; ++i) Window->Avanar1->trigger();
  EXPECT_EQ(Board->Position(), EndOf(kExchangeGame));

  // Back to the position after 8... Qxd1 and on with another move.
  Window->Retroceder1->trigger();
  Window->Retroceder1->trigger();
  Drag(Square::B3, Square::D2);  // 9. N3d2 instead of 9. Rxd1
  ASSERT_EQ(MoveList().size(), 17);
  EXPECT_EQ(MoveList()[16], "9. B3-D2");
}

TEST_F(PgnWindowTest, TheComputerMovesAfterOpeningOnlyWhenItIsItsTurn) {
  // The computer plays black, as after start-up.
  Open(WriteFile(QStringLiteral("brancas.pgn"), "1. e4 e5 *"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return Board->ThreadParked(); }, kWaitMs));
  EXPECT_EQ(MoveList().size(), 2);
  EXPECT_TRUE(Board->WhiteToMove());

  Open(WriteFile(QStringLiteral("pretas.pgn"), "1. e4 e5 2. Nf3 *"));
  EXPECT_TRUE(QTest::qWaitFor([this] { return MoveList().size() == 4; }, kWaitMs));
  EXPECT_TRUE(Board->WhiteToMove());

  // Mated: nothing to play.
  Open(WriteFile(QStringLiteral("mate.pgn"), "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# 1-0"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return Board->ThreadParked(); }, kWaitMs));
  EXPECT_EQ(MoveList().size(), 8);  // the seven moves and the result
  EXPECT_FALSE(Board->WhiteToMove());
  EXPECT_EQ(Errors.Shown, QStringList());
}

TEST_F(PgnWindowTest, ASavedGameReadsBackWithThePlayersAndTheDate) {
  TwoPlayers();
  Window->Mestre1->trigger();
  Window->Computador1->trigger();  // white to the computer: it opens at once
  ASSERT_TRUE(QTest::qWaitFor([this] { return MoveList().size() == 1; }, kWaitMs));

  SaveDialog.Answer = Folder.filePath(QStringLiteral("salva"));
  Window->SalvarPartida1->trigger();
  ASSERT_EQ(Errors.Shown, QStringList());
  EXPECT_EQ(SaveDialog.DefaultExt, QStringLiteral("pgn"));
  EXPECT_EQ(SaveDialog.Presets.last(), QStringLiteral("partida.pgn"));
  QFile saved(SaveDialog.Answer);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const pgn::FileResult file = pgn::ReadAll(saved.readAll().toStdString());
  ASSERT_EQ(file.Error.Text(), "");
  ASSERT_EQ(file.Games.size(), 1u);
  const pgn::Game& game = file.Games[0];
  EXPECT_EQ(pgn::TagValue(game.Tags, "White"), "Zarquel (Mestre)");
  EXPECT_EQ(pgn::TagValue(game.Tags, "Black"), "Humano");
  EXPECT_EQ(pgn::TagValue(game.Tags, "Date"), "2026.03.14");
  EXPECT_EQ(game.Result, "*");
  ASSERT_EQ(game.Moves.size(), 1u);
  const std::string afterFirstMove = Board->Position();

  Window->Humano1->trigger();
  Window->NovoJogo1->trigger();
  Open(SaveDialog.Answer);
  EXPECT_EQ(Board->Position(), afterFirstMove);
  EXPECT_EQ(MoveList().size(), 1);
  // The folder of the last game file is offered next time.
  Window->AbrirPartida1->trigger();
  EXPECT_EQ(OpenDialog.Presets.last(), Folder.path() + QLatin1Char('/'));
}

TEST_F(PgnWindowTest, AnOpenedGameKeepsItsTagsUntilANewGame) {
  TwoPlayers();
  Open(WriteFile(QStringLiteral("troca.pgn"), kExchangeGame));
  SaveDialog.Answer = Folder.filePath(QStringLiteral("de-novo.pgn"));
  Window->SalvarPartida1->trigger();
  EXPECT_EQ(SaveDialog.Presets.last(), Folder.filePath(QStringLiteral("partida.pgn")));
  QFile again(SaveDialog.Answer);
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  const std::string text = again.readAll().toStdString();
  EXPECT_NE(text.find("[White \"Ana\"]"), std::string::npos) << text;
  EXPECT_NE(text.find("9. Rxd1 Bg4 1-0"), std::string::npos) << text;

  Window->NovoJogo1->trigger();
  Window->CopiarPartida1->trigger();
  const std::string fresh = QApplication::clipboard()->text().toStdString();
  EXPECT_NE(fresh.find("[White \"Humano\"]"), std::string::npos) << fresh;
  EXPECT_NE(fresh.find("[Result \"*\"]"), std::string::npos) << fresh;
}

// What the file says about its moves shows beside them and goes back into a saved game while
// the moves are the same; a move played otherwise drops what followed.
TEST_F(PgnWindowTest, AnAnnotatedGameShowsAndKeepsItsNotes) {
  TwoPlayers();
  Open(WriteFile(
      QStringLiteral("notas.pgn"),
      "{abertura} 1. e4 {central [%eval 0.30]} e5 $6 (1... c5 {siciliana} 2. Nf3) 2. Nf3 $1 Nc6 *"));
  ASSERT_EQ(Errors.Shown, QStringList());
  Window->NotacaoAlgebrica1->trigger();
  EXPECT_EQ(MoveList(), (QStringList{QStringLiteral("1. e4 abertura central"),
                                     QStringLiteral("e5?! (1... c5 {siciliana} 2. Cf3)"),
                                     QStringLiteral("2. Cf3!"), QStringLiteral("Cc6")}));
  const auto saved = [this](const char* name) {
    SaveDialog.Answer = Folder.filePath(QString::fromUtf8(name));
    Window->SalvarPartida1->trigger();
    QFile file(SaveDialog.Answer);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::string text = file.readAll().toStdString();
    std::replace(text.begin(), text.end(), '\n', ' ');  // however the lines were filled
    return text;
  };
  const std::string whole = saved("inteira.pgn");
  EXPECT_NE(
      whole.find(
          "{abertura} 1. e4 {central [%eval 0.30]} 1... e5 $6 (1... c5 {siciliana} 2. Nf3) 2. Nf3 $1 Nc6"),
      std::string::npos)
      << whole;

  Window->Retroceder1->trigger();
  Window->Retroceder1->trigger();
  Drag(Square::D2, Square::D4);  // 2. d4 instead of 2. Nf3
  const std::string branched = saved("outra.pgn");
  EXPECT_NE(branched.find("1... e5 $6 (1... c5 {siciliana} 2. Nf3) 2. d4 *"), std::string::npos) << branched;
  EXPECT_EQ(branched.find("$1"), std::string::npos) << branched;
}

TEST_F(PgnWindowTest, AFileOfSeveralGamesOffersTheListAndOpensTheOneChosen) {
  TwoPlayers();
  QByteArray text;
  for (int g = 1; g <= 10000; ++g)
    text +=
        QStringLiteral(
            "[Event \"Aberto\"]\n[White \"Jogador %1\"]\n[Black \"Rival\"]\n[Result \"*\"]\n\n1. %2 *\n\n")
            .arg(g)
            .arg(g % 2 == 0 ? QStringLiteral("e4") : QStringLiteral("d4"))
            .toUtf8();
  const QString path = WriteFile(QStringLiteral("muitas.pgn"), text);

  int listed = 0, filtered = 0;
  WhenTheListShows([&](TGameListDialog& list) {
    listed = list.List->model()->rowCount();
    list.Filter->setText(QStringLiteral("jogador 9998"));
    filtered = list.List->model()->rowCount();
    list.accept();
  });
  Open(path);
  EXPECT_EQ(listed, 10000);
  EXPECT_EQ(filtered, 1);
  EXPECT_EQ(Board->PieceAt(Square::E4), 'P');
  EXPECT_EQ(MoveList(), QStringList{QStringLiteral("1. E2-E4")});

  // Cancelling the list keeps the game.
  WhenTheListShows([](TGameListDialog& list) { list.reject(); });
  Open(path);
  EXPECT_EQ(Board->PieceAt(Square::E4), 'P');
  EXPECT_EQ(Errors.Shown, QStringList());
}

// A file of another variant's games only is refused before any list; in a file that mixes
// them with games of chess, the list marks them, and one chosen is refused in the same words.
TEST_F(PgnWindowTest, GamesOfAnotherVariantAreRefusedByName) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  const char* const antichess = "[Variant \"Antichess\"]\n\n1. e3 b5 2. Bxb5 *\n\n";
  bool listed = false;
  QTimer watch;  // closes a list, should one show
  watch.setSingleShot(true);
  QObject::connect(&watch, &QTimer::timeout, [&listed] {
    if (auto* list = qobject_cast<TGameListDialog*>(QApplication::activeModalWidget())) {
      listed = true;
      list->reject();
    }
  });
  watch.start(0);
  Open(WriteFile(QStringLiteral("antichess.pgn"), QByteArray(antichess) + antichess));
  watch.stop();
  EXPECT_FALSE(listed);
  EXPECT_EQ(Errors.Shown, QStringList{QStringLiteral("Variante não suportada no jogo 1: Antichess")});

  Errors.Shown.clear();
  QStringList marks;
  QStringList events;
  WhenTheListShows([&marks, &events](TGameListDialog& list) {
    const QAbstractItemModel& games = *list.List->model();
    for (int row = 0; row < games.rowCount(); ++row) {
      marks << games.index(row, 1).data(Qt::ToolTipRole).toString();
      events << games.index(row, 3).data().toString();
    }
    list.List->setCurrentIndex(games.index(1, 0));
    list.accept();
  });
  Open(WriteFile(QStringLiteral("misturado.pgn"), QByteArray(kExchangeGame) + "\n" + antichess));
  const QString refusal = QStringLiteral("Variante não suportada no jogo 2: Antichess");
  EXPECT_EQ(marks, (QStringList{QString(), refusal}));
  EXPECT_EQ(events, (QStringList{QStringLiteral("Teste"), QStringLiteral("Antichess")}));
  EXPECT_EQ(Errors.Shown, QStringList{refusal});
  EXPECT_EQ(MoveList(), QStringList{QStringLiteral("1. E2-E4")});
}

struct BadFile {
  const char* name;
  const char* text;  // nullptr: the path is a folder
  const char* error;
};

// clang-format off
const BadFile kBadFiles[] = {
  {"IllegalMove", "[Event \"x\"]\n\n1. e4 e5 2. Ke3 *", "Lance ilegal no jogo 1, lance 2: Ke3"},
  {"VariantGame", "[Variant \"Atomic\"]\n\n1. e4 *", "Variante não suportada no jogo 1: Atomic"},
  {"UnclosedComment", "1. e4 e5 {aberto 2. Nf3 *", "Comentário sem fim no jogo 1, lance 2: {aberto 2. Nf3 *"},
  {"UnclosedVariation", "1. e4 e5 (1... c5 2. Nf3 *", "Variação sem fim no jogo 1, lance 2: ("},
  {"GlyphOutOfRange", "1. e4 $300 *", "Sinal de anotação inválido no jogo 1, lance 1: $300"},
  {"NoGameAtAll", "\n\n", "não contém nenhuma partida."},
  {"Folder", nullptr, "é uma pasta, não um arquivo."},
};
// clang-format on

class BadPgnFiles : public PgnWindowTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadPgnFiles, ShowTheErrorAndKeepTheGame) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  const QString title = Window->windowTitle();
  const BadFile& bad = GetParam();
  Open(bad.text == nullptr ? Folder.path() : WriteFile(QStringLiteral("ruim.pgn"), bad.text));
  ASSERT_EQ(Errors.Shown.size(), 1);
  EXPECT_TRUE(Errors.Shown[0].endsWith(QString::fromUtf8(bad.error))) << Errors.Shown[0].toStdString();
  EXPECT_EQ(MoveList(), QStringList{QStringLiteral("1. E2-E4")});
  EXPECT_EQ(Board->PieceAt(Square::E4), 'P');
  EXPECT_FALSE(Board->WhiteToMove());
  EXPECT_EQ(Window->windowTitle(), title);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPgnFiles, ::testing::ValuesIn(kBadFiles), RowName{});

TEST_F(PgnWindowTest, ADroppedGameFileOpens) {
  TwoPlayers();
  const QString path = WriteFile(QStringLiteral("solta.pgn"), "1. d4 d5 *");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  enter.ignore();
  QApplication::sendEvent(Window.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Window.get(), &drop);
  EXPECT_TRUE(QTest::qWaitFor([this] { return MoveList().size() == 2; }, kWaitMs));
  EXPECT_EQ(Board->PieceAt(Square::D5), 'p');

  QMimeData other;
  other.setUrls({QUrl::fromLocalFile(Folder.filePath(QStringLiteral("texto.txt")))});
  QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
  refused.ignore();
  QApplication::sendEvent(Window.get(), &refused);
  EXPECT_FALSE(refused.isAccepted());
}

}  // namespace
