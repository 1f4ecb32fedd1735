// Moves as players read and hear them: algebraic notation with Portuguese letters or
// figurines, Portuguese letters typed, and moves in words.

#include <gtest/gtest.h>

#include "Fen.h"
#include "LocalizedSan.h"
#include "MoveListText.h"
#include "San.h"
#include "SpokenMove.h"
#include "TypedMove.h"

namespace {

// Checks moves turned into text and text turned into moves, largely with tables of rows walked by
// a loop. Apart from the letter test, which works on strings alone, the tests start from a FEN
// that At turns into a position, since a short move has a meaning only in a given position. Play
// builds on At and loads a whole game onto a board for the move list. TypedRow and ExpectTyped
// serve the typed moves, while the test of ambiguous moves has its own loop because it also
// compares the candidates. Each test builds its own positions, so the tests can run in any order.
TEST(LocalizedSan, PieceLettersChangeInFrontAndAfterThePromotionSignOnly) {
  struct Row {
    const char* english;
    const char* portuguese;
    const char* figurines;
  };
  // "Kxe2" shows why letters cannot be replaced one after another: K becomes R, and R is itself
  // the English rook, so a second pass would turn "Rxe2" into "Txe2". The bishop is B in both
  // languages, and the lower-case b in "b1=N" is a file, which must stay.
  const Row rows[] = {
      {"Nf3", "Cf3", "♘f3"},
      {"Kxe2", "Rxe2", "♔xe2"},
      {"Qh5+", "Dh5+", "♕h5+"},
      {"Rad1", "Tad1", "♖ad1"},
      {"Bb5#", "Bb5#", "♗b5#"},
      {"exd5", "exd5", "exd5"},
      {"exd8=Q+", "exd8=D+", "exd8=♕+"},
      {"b1=N", "b1=C", "b1=♘"},
      {"O-O-O", "O-O-O", "O-O-O"},
      {"N1xb2", "C1xb2", "♘1xb2"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(san::WithLetters(row.english, san::Letters::English), row.english);
    EXPECT_EQ(san::WithLetters(row.english, san::Letters::Portuguese), row.portuguese);
    EXPECT_EQ(san::WithLetters(row.english, san::Letters::Figurines), row.figurines);
    EXPECT_EQ(san::FromPortuguese(row.portuguese), row.english);
  }
  // Coordinates hold no piece letter, so they must come through unchanged.
  EXPECT_EQ(san::FromPortuguese("g1f3"), "g1f3");
}

// EXPECT is used because gtest's ASSERT macros need a function that returns void. A FEN that
// cannot be read is therefore reported with its text, and the caller still goes on with the
// position it was given.
rules::Position At(const char* fen) {
  const fen::ReadResult read = fen::Read(fen);
  EXPECT_TRUE(read.Ok) << fen;
  return read.Setup.Position;
}

// Each row's SAN is first resolved to a move in the position before it, and the words are then
// made from that position and the move. Check, mate and stalemate must thus be worked out, not
// copied from the "+" or "#" in the row.
TEST(SpokenMove, EveryKindOfMoveInWords) {
  struct Row {
    const char* fen;
    const char* move;  // SAN
    const char* words;
  };
  // The two rook moves to a8 differ only by the defence: on e8 the king can step off the rank,
  // while on g8 its own pawns on f7, g7 and h7 shut it in. After Qf7 the queen covers g8, g7 and
  // h7 but not h8, so the king is stalemated and not in check. Mate names the side that moved as
  // the winner, with one row for each colour.
  const Row rows[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "Nf3", "Cavalo f3"},
      {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "exd5", "Peão captura d5"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O", "Roque pequeno"},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "O-O-O", "Roque grande"},
      {"3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", "exd8=Q+", "Peão captura d8, promove a Dama, xeque"},
      {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "Ra8+", "Torre a8, xeque"},
      {"6k1/5ppp/8/8/8/8/8/R3K3 w Q - 0 1", "Ra8#", "Torre a8, xeque-mate, as brancas vencem"},
      {"4k3/8/8/8/8/8/5PPP/6K1 b - - 0 1", "Ke7", "Rei e7"},
      {"7k/8/6Q1/8/8/8/8/K7 w - - 0 1", "Qf7", "Dama f7, afogamento, empate"},
      {"6k1/8/8/8/8/8/r4PPP/6K1 b - - 0 1", "Ra1#", "Torre a1, xeque-mate, as pretas vencem"},
  };
  for (const Row& row : rows) {
    const rules::Position before = At(row.fen);
    rules::Move move;
    // ASSERT ends the test here, since without a legal reading there is no move to put into words.
    ASSERT_EQ(san::Read(before, row.move, move), san::Reading::Legal) << row.move;
    EXPECT_EQ(speech::MoveInWords(before, move).Text(), row.words) << row.fen;
  }
}

/// A board that played `moves` (SAN) from `fen`.
void Play(TChessGame& board, const char* fen, std::vector<const char*> moves) {
  // This position is only walked forward to read the moves; the board is given the starting
  // position and the list of moves instead.
  rules::Position position = At(fen);
  std::vector<rules::Move> played;
  for (const char* text : moves) {
    rules::Move move;
    ASSERT_EQ(san::Read(position, text, move), san::Reading::Legal) << text;
    played.push_back(move);
    // The move must be played before the next text is read: "e5" is legal for black only once
    // white's "e4" stands on the board.
    rules::Play(position, move);
  }
  // The start is read from the FEN again because `position` now stands at the end of the game.
  ASSERT_TRUE(board.LoadGame(At(fen), played));
}

// Nine half-moves give nine lines, the last a white move without a reply. White's lines carry the
// number and black's are indented, so an index into the list is a half-move counted from 0: [2] is
// white's second move.
TEST(MoveListText, OneLinePerHalfMoveInEveryNotationNumberedFromTheFirstMove) {
  TChessGame board;
  Play(board, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
       {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Bxc6", "dxc6", "O-O"});
  // Black's lines begin with exactly 14 blanks; the comparisons are of whole strings, so a change
  // of width must be made here too.
  const std::string indent(14, ' ');
  EXPECT_EQ(movetext::Lines(board, san::Letters::Portuguese, 1),
            (std::vector<std::string>{"1. e4", indent + "e5", "2. Cf3", indent + "Cc6", "3. Bb5",
                                      indent + "a6", "4. Bxc6", indent + "dxc6", "5. O-O"}));
  EXPECT_EQ(movetext::Lines(board, san::Letters::Figurines, 1)[2], "2. ♘f3");
  EXPECT_EQ(movetext::Lines(board, san::Letters::English, 1)[3], indent + "Nc6");
  // Without letters the moves are written as capital coordinates joined by a hyphen.
  EXPECT_EQ(movetext::Lines(board, std::nullopt, 1)[2], "2. G1-F3");

  // Set up at move 80 with black to move; a promotion with check.
  Play(board, "8/2P5/8/8/8/6k1/8/K7 b - - 0 80", {"Kf2", "c8=Q"});
  // Two moves give three lines: black begins, so white's half of move 80 is held by a placeholder
  // and the next white move is numbered 81. The same board is loaded again, and none of the
  // earlier game may show.
  EXPECT_EQ(movetext::Lines(board, san::Letters::Portuguese, 80),
            (std::vector<std::string>{"80. …", indent + "Rf2", "81. c8=D"}));
  // In coordinates the placeholder is five hyphens, as wide as "G3-F2", and the promotion piece is
  // not shown.
  EXPECT_EQ(movetext::Lines(board, std::nullopt, 80),
            (std::vector<std::string>{"80. -----", indent + "G3-F2", "81. C7-C8"}));
}

// One typed text with the language shown to the player and what must come of it. Rows that are not
// Legal fill both squares with None, and those are not compared.
struct TypedRow {
  const char* text;
  san::Letters letters;
  san::Reading outcome;
  Square from, to;  // when Legal
};

void ExpectTyped(const rules::Position& position, std::initializer_list<TypedRow> rows) {
  for (const TypedRow& row : rows) {
    const typed::Reading read = typed::Read(position, row.text, row.letters);
    EXPECT_EQ(read.Outcome, row.outcome) << row.text;
    if (row.outcome == san::Reading::Legal) {
      // The 0 stands for no promotion, so a row of this table cannot expect a promoting move.
      EXPECT_EQ(read.Move, (rules::Move{row.from, row.to, 0})) << row.text;
    }
  }
}

using L = san::Letters;
using R = san::Reading;

// "Rf1" is legal both for the king and for the h1 rook, so only the language shown decides between
// them. "Nc3" and "Tf1" use a letter their language lacks and fall back on the other. " g1-f3 " is
// Illegal and not Unreadable: the blanks and the hyphen are accepted, but g1 is empty.
TEST(TypedMove, LettersOfTheLanguageShownFirstThenTheOther) {
  // White: king e1, rooks a1 and h1, knights b1 and f3 (both reach d2), pawn e2; black king e8.
  ExpectTyped(At("4k3/8/8/8/8/5N2/4P3/RN2K2R w KQ - 0 1"),
              {
                  {"Cc3", L::Portuguese, R::Legal, Square::B1, Square::C3},
                  {"Nc3", L::Portuguese, R::Legal, Square::B1, Square::C3},  // no "N" in Portuguese
                  {"Rf1", L::Portuguese, R::Legal, Square::E1, Square::F1},  // the king (rei)
                  {"Rf1", L::English, R::Legal, Square::H1, Square::F1},     // the rook
                  {"Tf1", L::English, R::Legal, Square::H1, Square::F1},
                  {"O-O", L::Portuguese, R::Legal, Square::E1, Square::G1},
                  {" g1-f3 ", L::English, R::Illegal, Square::None, Square::None},
                  {"e2e4", L::Portuguese, R::Legal, Square::E2, Square::E4},
                  {"e2-e4", L::English, R::Legal, Square::E2, Square::E4},
                  {"Cd2", L::Portuguese, R::Ambiguous, Square::None, Square::None},
                  {"Dd4", L::Portuguese, R::Illegal, Square::None, Square::None},
                  {"hello", L::English, R::Unreadable, Square::None, Square::None},
                  {"", L::English, R::Unreadable, Square::None, Square::None},
              });
}

// A piece letter typed in lower case is still the piece, unless it is also a file and a pawn
// move fits: "cd4" is the pawn's capture, "cd2" the knight (cavalo).
TEST(TypedMove, ALowerCasePieceLetterIsThePieceWhenNoPawnMoveFits) {
  // White: king e1, rooks a1 and h1, knights b1 and f3 (both reach d2), pawn c3; black: king e8,
  // pawn d4.
  ExpectTyped(At("4k3/8/8/8/3p4/2P2N2/8/RN2K2R w KQ - 0 1"),
              {
                  {"cd4", L::Portuguese, R::Legal, Square::C3, Square::D4},
                  {"cd4", L::English, R::Legal, Square::C3, Square::D4},
                  {"Cd4", L::Portuguese, R::Legal, Square::F3, Square::D4},
                  {"nd4", L::English, R::Legal, Square::F3, Square::D4},
                  {"cg5", L::Portuguese, R::Legal, Square::F3, Square::G5},
                  {"cg5", L::English, R::Legal, Square::F3, Square::G5},     // the other language's knight
                  {"rf1", L::Portuguese, R::Legal, Square::E1, Square::F1},  // the king (rei)
                  {"rf1", L::English, R::Legal, Square::H1, Square::F1},     // the rook
                  {"tf1", L::Portuguese, R::Legal, Square::H1, Square::F1},
                  {"c3c4", L::Portuguese, R::Legal, Square::C3, Square::C4},
                  {"cd2", L::Portuguese, R::Ambiguous, Square::None, Square::None},
                  {"cd3", L::Portuguese, R::Illegal, Square::None, Square::None},
              });
}

TEST(TypedMove, AnAmbiguousMoveNamesEveryPieceItMayMean) {
  struct Row {
    const char* fen;
    const char* text;
    L letters;
    // The order counts, since whole vectors are compared: the knight on the higher rank comes
    // first, f3 before b1 and b8 before f6.
    std::vector<std::string> candidates;  // in Portuguese letters
  };
  // In each position two knights reach one square, d2 for white and d7 for black. There is no pawn
  // on the c-file, so "cd2" cannot be a pawn's capture.
  const char* white = "4k3/8/8/8/8/5N2/4P3/RN2K2R w KQ - 0 1";
  const char* black = "rn2k3/4p3/5n2/8/8/8/8/4K3 b q - 0 1";
  const Row rows[] = {
      {white, "Nd2", L::English, {"Cfd2", "Cbd2"}},    {white, "nd2", L::English, {"Cfd2", "Cbd2"}},
      {white, "nd2", L::Portuguese, {"Cfd2", "Cbd2"}}, {white, "cd2", L::Portuguese, {"Cfd2", "Cbd2"}},
      {white, "cd2", L::English, {"Cfd2", "Cbd2"}},    {black, "nd7", L::English, {"Cbd7", "Cfd7"}},
      {black, "Cd7", L::Portuguese, {"Cbd7", "Cfd7"}},
  };
  for (const Row& row : rows) {
    const rules::Position position = At(row.fen);
    const typed::Reading read = typed::Read(position, row.text, row.letters);
    ASSERT_EQ(read.Outcome, R::Ambiguous) << row.text;
    std::vector<std::string> written;
    // Candidates are written as English SAN and then put into Portuguese letters, whatever
    // language the row was typed in, so one spelling serves all rows.
    for (const rules::Move& move : read.Candidates)
      written.push_back(san::WithLetters(san::Write(position, move), san::Letters::Portuguese));
    EXPECT_EQ(written, row.candidates) << row.text;
  }
}

}  // namespace
