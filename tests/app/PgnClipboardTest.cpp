// Positions and games through the clipboard on the real window: a pasted FEN starts a game
// there and copies back with its move numbers, a pasted PGN game opens like a file, and a bad
// paste leaves the board's game as it was.
#include <QAction>
#include <QClipboard>
#include <QMenu>

#include "AppTestSupport.h"

namespace {

void SetClipboard(const char* text) { QApplication::clipboard()->setText(QString::fromUtf8(text)); }
std::string Clipboard() { return QApplication::clipboard()->text().toStdString(); }

TEST_F(AppTest, APastedPositionStartsAGameThereAndCopiesBackWithItsCounters) {
  TwoPlayers();
  SetClipboard("  4k3/8/8/8/8/8/4P3/4K3 b - - 5 40\n");
  Window->ColarPosicao1->trigger();
  ASSERT_EQ(Errors.Shown, QStringList());
  EXPECT_EQ(Board->PieceAt(Square::E8), 'k');
  EXPECT_EQ(Board->PieceAt(Square::E2), 'P');
  EXPECT_EQ(Board->PieceAt(Square::D1), ' ');
  EXPECT_FALSE(Board->WhiteToMove());
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Zarquel - Posição colada"));

  Drag(Square::E8, Square::D7);
  Window->CopiarPosicao1->trigger();
  EXPECT_EQ(Clipboard(), "8/3k4/8/8/8/8/4P3/4K3 w - - 6 41");
  Drag(Square::E2, Square::E4);
  Window->CopiarPosicao1->trigger();
  EXPECT_EQ(Clipboard(), "8/3k4/8/8/4P3/8/8/4K3 b - e3 0 41");

  Window->Retroceder1->trigger();
  Window->Retroceder1->trigger();
  Window->CopiarPosicao1->trigger();
  EXPECT_EQ(Clipboard(), "4k3/8/8/8/8/8/4P3/4K3 b - - 5 40");
  EXPECT_EQ(Status(), QStringLiteral("Posição copiada!"));

  Window->CopiarPartida1->trigger();
  const std::string game = Clipboard();
  EXPECT_NE(game.find("[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 5 40\"]"), std::string::npos) << game;
  EXPECT_NE(game.find("40... Kd7 41. e4 *"), std::string::npos) << game;
}

TEST_F(AppTest, APastedGameOpensLikeAFile) {
  TwoPlayers();
  SetClipboard("[Event \"Colada\"]\n\n1. e4 c5 2. Nf3 d6 *\n");
  Window->ColarPosicao1->trigger();
  ASSERT_EQ(Errors.Shown, QStringList());
  EXPECT_EQ(MoveList().size(), 4);
  EXPECT_EQ(Board->PieceAt(Square::F3), 'N');
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Zarquel - Partida colada"));
}

// A variation of the file is offered on its move's line: each of its moves shows its position
// over the game, which stays as it was; Esc brings the game back.
TEST_F(AppTest, AVariationsMovesShowTheirPositionsOverTheGame) {
  TwoPlayers();
  SetClipboard("1. e4 (1. d4 d5) e5 *\n");
  Window->ColarPosicao1->trigger();
  ASSERT_EQ(Errors.Shown, QStringList());
  EXPECT_EQ(Window->VariationsMenu(1), nullptr);  // e5 has none
  const std::unique_ptr<QMenu> menu = Window->VariationsMenu(0);
  ASSERT_NE(menu, nullptr);
  QStringList moves;
  for (const QAction* item : menu->actions()) moves << item->text();
  EXPECT_EQ(moves, QStringList({QStringLiteral("1. D2-D4"), QStringLiteral("D7-D5")}));

  menu->actions().at(1)->trigger();
  EXPECT_TRUE(Board->Previewing());
  EXPECT_EQ(Board->ShownPieceAt(Square::D4), 'P');
  EXPECT_EQ(Board->ShownPieceAt(Square::D5), 'p');
  EXPECT_EQ(Board->PieceAt(Square::E5), 'p');  // the game itself is untouched
  QTest::keyClick(Window.get(), Qt::Key_Escape);
  EXPECT_FALSE(Board->Previewing());
  EXPECT_EQ(MoveList().size(), 2);
}

struct BadPaste {
  const char* name;
  const char* text;
  const char* error;
};

// clang-format off
const BadPaste kBadPastes[] = {
  {"NoBlackKing", "8/8/8/8/8/8/8/4K3 w - - 0 1", "Posição inválida: cada lado precisa de exatamente um rei"},
  {"Chess960", "rk2r3/8/8/8/8/8/8/RK2R3 w EAea - 0 1", "Variante não suportada: roque de Chess960 (\"EAea\")"},
  {"IllegalGame", "1. e4 e5 2. Qxf7 *", "Lance ilegal no jogo 1, lance 2: Qxf7"},
  {"Nothing", "   ", "A área de transferência não contém uma posição (FEN) nem uma partida (PGN)."},
};
// clang-format on

class BadPastes : public AppTest, public ::testing::WithParamInterface<BadPaste> {};

TEST_P(BadPastes, ShowTheErrorAndKeepTheGame) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  SetClipboard(GetParam().text);
  Window->ColarPosicao1->trigger();
  EXPECT_EQ(Errors.Shown, QStringList{QString::fromUtf8(GetParam().error)});
  EXPECT_EQ(MoveList(), QStringList{QStringLiteral("1. E2-E4")});
  EXPECT_EQ(Board->PieceAt(Square::E4), 'P');
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPastes, ::testing::ValuesIn(kBadPastes), RowName{});

}  // namespace
