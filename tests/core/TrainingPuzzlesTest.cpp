// The puzzle file and a try at a puzzle: a damaged file is left out whole, a puzzle with an
// impossible position or an illegal line is skipped and counted; a try is solved move by move
// with the opponent's replies, failed by a wrong move and taken again, helped by hints.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Coordinates.h"
#include "TrainingAttempt.h"
#include "TrainingPuzzles.h"

namespace {

using training::AttemptState;
using training::MoveVerdict;
using training::Theme;

// ReadPuzzles refuses text that lacks this first line. Each line after it holds five fields
// separated by tabs: id, position, moves, rating and themes.
const std::string kHeader = std::string(training::kPuzzleHeader) + "\n";
// A knight fork of king and rook, then the rook taken.
const std::string kFork = "fork\tr3k3/8/8/1N6/8/8/8/4K3 w - - 0 1\tb5c7 e8d7 c7a8\t1200\tfork";
// Two rooks, each of which mates on the back rank.
const std::string kBackRank = "back\t6k1/5ppp/8/8/8/8/8/RR4K1 w - - 0 1\ta1a8\t700\tmateIn1,backRankMate";
// The stored line names the queen, yet a try may leave the letter out; a knight is a different
// move and fails.
const std::string kPromotion = "queen\t8/P6k/8/8/8/8/8/K7 w - - 0 1\ta7a8q\t600\tpromotion";

// The text must be valid coordinates, since the result is dereferenced without a check.
rules::Move M(const char* text) { return *coord::MoveNamed(text); }

// The ids are the puzzles kept, in file order. When ok is false they are empty, even if good lines
// came before the bad one.
struct FileCase {
  const char* name;
  std::string text;
  bool ok;
  std::vector<std::string> ids;
  int skipped;
};

TEST(PuzzleFile, ReadsKeepsAndSkips) {
  // Two kinds of fault are told apart. A missing header, a missing field or a rating that is not a
  // number rejects the whole file: in MissingField the good fork puzzle before the short line is
  // lost too. A fault in the chess, such as two white kings or the king's step e8e6, costs only
  // that puzzle and adds one to Skipped. A line must also end with the solver's move, so the two
  // moves "b5c7 e8d7" are skipped.
  const FileCase cases[] = {
      {"AllGood",
       kHeader + kFork + "\n" + kBackRank + "\n" + kPromotion + "\n",
       true,
       {"fork", "back", "queen"},
       0},
      {"WindowsLineEndsAndBlankLines",
       kHeader + kFork + "\r\n\r\n" + kBackRank + "\r\n",
       true,
       {"fork", "back"},
       0},
      {"TwoWhiteKingsSkipped",
       kHeader + "k\tK6k/8/8/8/8/8/8/K7 w - - 0 1\ta8b8\t900\t-\n" + kFork,
       true,
       {"fork"},
       1},
      {"UnreadablePositionSkipped", kHeader + "x\tnot a position\ta1a2\t900\t-\n" + kFork, true, {"fork"}, 1},
      {"IllegalMoveSkipped",
       kHeader + "x\tr3k3/8/8/1N6/8/8/8/4K3 w - - 0 1\tb5c7 e8e6 c7a8\t900\t-\n" + kFork,
       true,
       {"fork"},
       1},
      {"UnreadableMoveSkipped",
       kHeader + "x\tr3k3/8/8/1N6/8/8/8/4K3 w - - 0 1\tb5c9\t900\t-\n" + kFork,
       true,
       {"fork"},
       1},
      {"LineEndingWithTheReplySkipped",
       kHeader + "x\tr3k3/8/8/1N6/8/8/8/4K3 w - - 0 1\tb5c7 e8d7\t900\t-\n",
       true,
       {},
       1},
      {"PromotionLetterOnAnOrdinaryMoveSkipped",
       kHeader + "x\tr3k3/8/8/1N6/8/8/8/4K3 w - - 0 1\tb5c7q\t9\t-\n",
       true,
       {},
       1},
      {"NoHeader", kFork + "\n", false, {}, 0},
      {"EmptyText", "", false, {}, 0},
      {"MissingField", kHeader + kFork + "\n" + "x\t8/8/8/8/8/8/8/8 w - - 0 1\ta1a2\t900\n", false, {}, 0},
      {"RatingNotANumber", kHeader + "x\tr3k3/8/8/1N6/8/8/8/4K3 w - - 0 1\tb5c7\thigh\t-\n", false, {}, 0},
  };
  for (const FileCase& c : cases) {
    const training::PuzzleFile file = training::ReadPuzzles(c.text);
    EXPECT_EQ(file.Ok(), c.ok) << c.name;
    EXPECT_EQ(file.Skipped, c.skipped) << c.name;
    std::vector<std::string> ids;
    for (const training::Puzzle& p : file.Puzzles) ids.push_back(p.Id);
    EXPECT_EQ(ids, c.ids) << c.name;
    // A skipped puzzle is counted but leaves no error text; only a rejected file has one.
    EXPECT_EQ(file.Error.Text().empty(), c.ok) << c.name;
  }
}

TEST(PuzzleFile, FieldsSurviveWritingAndReading) {
  const training::PuzzleFile file = training::ReadPuzzles(kHeader + kBackRank + "\n" + "odd\t" +
                                                          "r3k3/8/8/1N6/8/8/8/4K3 w - - 0 1\tb5c7 e8d7 c7a8" +
                                                          "\t99999\tfork,someNewTheme\n");
  // Fatal, because both puzzles are indexed below.
  ASSERT_EQ(file.Puzzles.size(), 2u);
  const training::Puzzle& back = file.Puzzles[0];
  EXPECT_EQ(back.Rating, 700);
  EXPECT_TRUE(back.Has(Theme::MateIn1) && back.Has(Theme::BackRankMate));
  EXPECT_FALSE(back.Has(Theme::Fork));
  // Writing gives back the exact line, with the themes in the same order and no line end.
  EXPECT_EQ(training::WritePuzzle(back), kBackRank);
  // A rating out of all reason is clamped; a theme this program does not know is passed over.
  const training::Puzzle& odd = file.Puzzles[1];
  EXPECT_EQ(odd.Rating, 3500);
  // Themes are a set of bits, one at each theme's enum value, so the unknown name must leave no
  // bit behind.
  EXPECT_EQ(odd.Themes, 1u << static_cast<unsigned>(Theme::Fork));
  // Of the three moves the first and third are the solver's and the second is the reply, which
  // makes 2.
  EXPECT_EQ(odd.SolverMoves(), 2);
}

TEST(PuzzleFile, MissingFileIsAnError) {
  const training::PuzzleFile file = training::LoadPuzzles("/nonexistent/puzzles.txt");
  EXPECT_FALSE(file.Ok());
  EXPECT_TRUE(file.Puzzles.empty());
}

// The line must be one that ReadPuzzles keeps, since front() needs a puzzle to return.
training::Puzzle Read(const std::string& line) {
  training::PuzzleFile file = training::ReadPuzzles(kHeader + line);
  EXPECT_EQ(file.Puzzles.size(), 1u) << line;
  return file.Puzzles.front();
}

struct AttemptCase {
  const char* name;
  std::string puzzle;
  std::vector<const char*> moves;
  std::vector<MoveVerdict> verdicts;
  AttemptState state;
};

// The last move has one freedom: on the back rank b1b8 mates as well as the stored a1a8 and is
// accepted, while a1a7 is legal but no mate and fails. An illegal move leaves the try in play, and
// after a failure even the right move is answered with Illegal.
TEST(PuzzleAttempt, PlaysTheLine) {
  const AttemptCase cases[] = {
      {"ForkSolved", kFork, {"b5c7", "c7a8"}, {MoveVerdict::Right, MoveVerdict::Right}, AttemptState::Solved},
      {"ForkMissed", kFork, {"b5d6"}, {MoveVerdict::Wrong}, AttemptState::Failed},
      {"SecondMoveMissed",
       kFork,
       {"b5c7", "c7e6"},
       {MoveVerdict::Right, MoveVerdict::Wrong},
       AttemptState::Failed},
      {"IllegalMoveChangesNothing",
       kFork,
       {"b5b6", "e1e3"},
       {MoveVerdict::Illegal, MoveVerdict::Illegal},
       AttemptState::Playing},
      {"NoMoveAfterFailing",
       kFork,
       {"b5d6", "b5c7"},
       {MoveVerdict::Wrong, MoveVerdict::Illegal},
       AttemptState::Failed},
      {"TheLinesMate", kBackRank, {"a1a8"}, {MoveVerdict::Right}, AttemptState::Solved},
      {"AnotherMateOnTheLastMove", kBackRank, {"b1b8"}, {MoveVerdict::Right}, AttemptState::Solved},
      {"NoMate", kBackRank, {"a1a7"}, {MoveVerdict::Wrong}, AttemptState::Failed},
      {"PromotionWithoutLetterIsAQueen", kPromotion, {"a7a8"}, {MoveVerdict::Right}, AttemptState::Solved},
      {"PromotionToAKnight", kPromotion, {"a7a8n"}, {MoveVerdict::Wrong}, AttemptState::Failed},
  };
  for (const AttemptCase& c : cases) {
    const training::Puzzle puzzle = Read(c.puzzle);
    training::PuzzleAttempt attempt(puzzle);
    std::vector<MoveVerdict> verdicts;
    for (const char* move : c.moves) verdicts.push_back(attempt.Play(M(move)));
    EXPECT_EQ(verdicts, c.verdicts) << c.name;
    EXPECT_EQ(attempt.State(), c.state) << c.name;
  }
}

TEST(PuzzleAttempt, RepliesAndRetries) {
  const training::Puzzle puzzle = Read(kFork);
  training::PuzzleAttempt attempt(puzzle);
  // One call plays the solver's move and then the opponent's reply, so the king already stands on
  // d7 and white is to move again.
  ASSERT_EQ(attempt.Play(M("b5c7")), MoveVerdict::Right);
  EXPECT_EQ(attempt.LastReply(), M("e8d7"));
  EXPECT_EQ(attempt.Position().Board[static_cast<std::size_t>(SquareNumber(Square::D7))], 'k');
  EXPECT_TRUE(attempt.Position().WhiteToMove);

  const rules::Position beforeWrong = attempt.Position();
  ASSERT_EQ(attempt.Play(M("c7e6")), MoveVerdict::Wrong);
  // The wrong move is not left on the board, so a retry needs no undoing.
  EXPECT_EQ(attempt.Position(), beforeWrong);
  attempt.Retry();
  EXPECT_EQ(attempt.State(), AttemptState::Playing);
  // Retry resumes where the try failed: c7a8 is expected next, and b5c7 is not asked for again.
  EXPECT_EQ(attempt.Play(M("c7a8")), MoveVerdict::Right);
  EXPECT_EQ(attempt.State(), AttemptState::Solved);
  // Solved after a wrong move: it counts as failed for the rating.
  EXPECT_TRUE(attempt.EverFailed());
  EXPECT_FALSE(attempt.Clean());
}

TEST(PuzzleAttempt, HintsShowThePieceThenTheMove) {
  const training::Puzzle puzzle = Read(kFork);
  training::PuzzleAttempt attempt(puzzle);
  const training::PuzzleAttempt::Hint piece = attempt.NextHint();
  EXPECT_EQ(piece.Piece, Square::B5);
  EXPECT_FALSE(piece.Move.has_value());
  // A second request for the same move goes on from the piece to the whole move.
  EXPECT_EQ(attempt.NextHint().Move, M("b5c7"));
  ASSERT_EQ(attempt.Play(M("b5c7")), MoveVerdict::Right);
  // The next move of the line starts again with its piece.
  const training::PuzzleAttempt::Hint next = attempt.NextHint();
  EXPECT_EQ(next.Piece, Square::C7);
  EXPECT_FALSE(next.Move.has_value());
  ASSERT_EQ(attempt.Play(M("c7a8")), MoveVerdict::Right);
  // The count runs over the whole try: two hints for b5c7 and one for c7a8.
  EXPECT_EQ(attempt.Hints(), 3);
  // Hints alone spoil a clean solution, even though no wrong move was made.
  EXPECT_FALSE(attempt.Clean());

  training::PuzzleAttempt clean(puzzle);
  clean.Play(M("b5c7"));
  clean.Play(M("c7a8"));
  EXPECT_TRUE(clean.Clean());
}

TEST(ShippedPuzzles, LoadWholeWithTheirThemesTrue) {
  const training::PuzzleFile file = training::LoadPuzzles(ZARQUEL_PUZZLES_FILE);
  ASSERT_TRUE(file.Ok()) << file.Error.Text();
  EXPECT_EQ(file.Skipped, 0);
  EXPECT_FALSE(file.Puzzles.empty());
  std::set<std::string> ids;
  for (const training::Puzzle& puzzle : file.Puzzles) {
    // insert reports false in second for an id already present, so this catches duplicates.
    EXPECT_TRUE(ids.insert(puzzle.Id).second) << puzzle.Id;
    // The line played out by a try: a mate theme is a line that ends in mate.
    training::PuzzleAttempt attempt(puzzle);
    // Steps by two because the try plays the replies itself: for a line of three moves only those
    // at 0 and 2 are given.
    for (std::size_t i = 0; i < puzzle.Line.size(); i += 2) attempt.Play(puzzle.Line[i]);
    EXPECT_EQ(attempt.State(), AttemptState::Solved) << puzzle.Id;
    // This holds in both directions: a line ending in mate must carry the Mate theme, and no other
    // line may.
    EXPECT_EQ(training::IsMate(attempt.Position()), puzzle.Has(Theme::Mate)) << puzzle.Id;
    const int mateIn = puzzle.Has(Theme::MateIn1)   ? 1
                       : puzzle.Has(Theme::MateIn2) ? 2
                       : puzzle.Has(Theme::MateIn3) ? 3
                                                    : 0;
    // A mate of one to three solver moves must carry the matching theme, so a five-move line
    // ending in mate needs MateIn3. Longer mates and lines without mate must carry none of the
    // three.
    EXPECT_EQ(mateIn, puzzle.Has(Theme::Mate) && puzzle.SolverMoves() <= 3 ? puzzle.SolverMoves() : 0)
        << puzzle.Id;
  }
}

}  // namespace
