// Why a move was bad: every reason given must be true. The precision table holds positions whose
// reason is known (the move played, the kind of reason and the material), each also played with
// the colours exchanged and the board turned round; the other tests pin the checks the reasons
// rest on (the static exchange, the mate and material counted along a line) and the words.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>
#include <vector>

#include "Fen.h"
#include "MoveReasons.h"
#include "ReasonText.h"
#include "San.h"
#include "Support.h"

namespace {

using engine::testing::SetupOf;
using reasons::Kind;
using reasons::Material;

rules::Move MoveOf(const rules::Setup& setup, const std::string& text) {
  rules::Move move;
  EXPECT_EQ(san::Read(setup.Position, text, move), san::Reading::Legal) << text;
  return move;
}

/// The same position with the colours exchanged and the board turned round (rank 1 for rank 8).
std::string Mirrored(const std::string& fen) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (at < fen.size()) {
    const std::size_t blank = fen.find(' ', at);
    fields.push_back(fen.substr(at, blank == std::string::npos ? std::string::npos : blank - at));
    at = blank == std::string::npos ? fen.size() : blank + 1;
  }
  std::vector<std::string> ranks;
  for (std::size_t from = 0;;) {
    const std::size_t slash = fields[0].find('/', from);
    ranks.push_back(fields[0].substr(from, slash == std::string::npos ? std::string::npos : slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  std::string placement;
  for (auto rank = ranks.rbegin(); rank != ranks.rend(); ++rank) {
    if (!placement.empty()) placement += '/';
    for (const char c : *rank)
      placement +=
          static_cast<char>(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c));
  }
  std::string castling = fields.size() > 2 ? fields[2] : "-";
  for (char& c : castling)
    if (c != '-')
      c = static_cast<char>(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c));
  std::string passant = fields.size() > 3 ? fields[3] : "-";
  if (passant != "-") passant[1] = static_cast<char>('9' - (passant[1] - '0'));
  return placement + (fields[1] == "w" ? " b " : " w ") + castling + " " + passant + " 0 1";
}

/// A move in algebraic notation on the turned board: every rank number n becomes 9 - n.
std::string MirroredMove(std::string move) {
  for (char& c : move)
    if (c >= '1' && c <= '8') c = static_cast<char>('9' - (c - '0'));
  return move;
}

struct Row {
  const char* name;
  const char* fen;
  const char* played;
  Kind expected;  // Comparison: no specific reason may be given
  Material lost;  // None: not looked at
  bool blunder;   // a "??" of the review: the share of these with a specific reason is the measure
};

// clang-format off
const Row kRows[] = {
  // Mates allowed, and mates that only look possible.
  {"fools_mate", "rnbqkbnr/pppp1ppp/8/4p3/8/5P2/PPPPP1PP/RNBQKBNR w KQkq - 0 2", "g4", Kind::AllowsMate, Material::None, true},
  {"scholars_mate", "r1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 3 3", "Nf6", Kind::AllowsMate, Material::None, true},
  {"scholars_mate_bishop", "rnbqk1nr/pppp1ppp/8/2b1p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 3 3", "Nf6", Kind::AllowsMate, Material::None, true},
  {"back_rank_rook_leaves", "r5k1/5ppp/2n5/8/8/8/5PPP/3R2K1 w - - 0 1", "Rd7", Kind::AllowsMate, Material::None, true},
  {"guard_of_g2_leaves", "6k1/1b3ppp/8/6q1/8/5Q2/5PPP/6K1 w - - 0 1", "Qb3", Kind::AllowsMate, Material::None, true},
  {"back_rank_with_air_is_no_mate", "r5k1/5ppp/2n5/8/8/7P/5PP1/3R2K1 w - - 0 1", "Rd7", Kind::Comparison, Material::None, false},
  {"scholars_mate_parried", "r1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 3 3", "Qe7", Kind::Comparison, Material::None, false},
  // Mates missed.
  {"misses_back_rank_mate", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "Kf1", Kind::MissesMate, Material::None, false},
  {"misses_mate_on_g2", "6k1/1b3ppp/8/6q1/8/1Q6/5PPP/6K1 b - - 0 1", "h6", Kind::MissesMate, Material::None, true},
  {"misses_mate_on_f7", "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", "d3", Kind::MissesMate, Material::None, true},
  // Pieces left insufficiently defended, and pieces that only look so.
  {"knight_to_g5", "rnbqkbnr/ppp2ppp/3p4/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 3", "Ng5", Kind::Hanging, Material::Piece, true},
  {"bishop_to_a6", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "Ba6", Kind::Hanging, Material::Piece, true},
  {"bishop_to_h6", "rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR w KQkq - 0 2", "Bh6", Kind::Hanging, Material::Piece, true},
  {"bishop_to_h6_beside_knight", "rnbqkb1r/pppppppp/5n2/8/3P4/8/PPP1PPPP/RNBQKBNR w KQkq - 1 2", "Bh6", Kind::Hanging, Material::Piece, true},
  {"queen_to_g5", "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 3 3", "Qg5", Kind::Hanging, Material::Queen, true},
  {"queen_to_h5_by_knight", "rnbqkb1r/pppppppp/5n2/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 1 2", "Qh5", Kind::Hanging, Material::Queen, true},
  {"rook_to_d5", "r3kb1r/ppp2ppp/5n2/8/8/8/PPP2PPP/3RKB1R w Kkq - 0 1", "Rd5", Kind::Hanging, Material::Rook, true},
  {"rook_defended_by_pawn", "3qk3/8/8/R7/4P3/5P2/8/4K3 w - - 0 1", "Rd5", Kind::Comparison, Material::None, false},
  {"pawn_defended_by_knight", "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2", "Nc6", Kind::Comparison, Material::None, false},
  // Forks, and forks the forker does not survive.
  {"knight_forks_king_and_queen", "6k1/p4pp1/7p/8/8/2n5/P4PP1/3Q2K1 w - - 0 1", "Qd4", Kind::Fork, Material::Queen, true},
  {"knight_fork_square_guarded", "6k1/p4pp1/7p/8/1p6/2n5/P4PP1/2NQ2K1 w - - 0 1", "Qd4", Kind::Comparison, Material::None, false},
  {"pawn_forks_knight_and_bishop", "6k1/3p1ppp/2p5/8/2N5/5B2/5PPP/6K1 w - - 0 1", "Be4", Kind::Fork, Material::Piece, false},
  {"pawn_fork_taken_by_bishop", "6k1/3p1ppp/8/8/2N5/5B2/5PPP/6K1 w - - 0 1", "Be4", Kind::Comparison, Material::None, false},
  {"knight_forks_king_and_rook", "r3k3/p4ppp/3b4/1N6/8/8/5PPP/6K1 b - - 0 1", "Bb4", Kind::Fork, Material::None, true},
  // Pins.
  {"queen_into_bishop_pin", "3q2k1/p5pp/8/8/8/1P6/5PPP/5BK1 b - - 0 1", "Qd5", Kind::Pin, Material::Queen, true},
  {"rook_into_bishop_pin", "3rk3/p6p/8/8/P7/8/4B2P/6K1 b - - 0 1", "Rd7", Kind::Pin, Material::Exchange, true},
  // A rook that could take the bishop instead: the gain missed is greater than the exchange lost.
  {"rook_into_pin_instead_of_taking", "3rk3/p6p/8/8/P7/3B4/7P/6K1 b - - 0 1", "Rd7", Kind::MissedGain, Material::Piece, true},
  // A check that wins the piece behind the king.
  {"queen_behind_king_skewered", "3q4/1k5p/8/8/8/8/2B3PP/6K1 b - - 0 1", "Qa8", Kind::CheckWins, Material::Queen, true},
  {"rook_behind_king_skewered", "r7/8/8/4k3/8/8/1P4K1/7R b - - 0 1", "Ra5", Kind::CheckWins, Material::Rook, true},
  // Gains missed.
  {"missed_free_bishop", "6k1/5pp1/7p/3b4/8/2N5/1P3PPP/6K1 w - - 0 1", "h3", Kind::MissedGain, Material::Piece, true},
  {"missed_free_queen", "6k1/5pp1/7p/3q4/8/2N5/1P3PPP/6K1 w - - 0 1", "h3", Kind::MissedGain, Material::Queen, true},
  {"missed_free_rook", "6k1/5pp1/7p/3r4/8/2N5/1P3PPP/6K1 w - - 0 1", "h3", Kind::MissedGain, Material::Rook, true},
  {"missed_recapture", "r1bqkbnr/pp1ppppp/2B5/2p5/8/4P3/PPPP1PPP/RNBQK1NR b KQkq - 0 3", "e6", Kind::MissedGain, Material::Piece, true},
  // Bad moves with nothing specific to say.
  {"king_walks_early", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "Ke2", Kind::Comparison, Material::None, false},
  {"weakening_first_move", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "f3", Kind::Comparison, Material::None, false},
};
// clang-format on

engine::SearchLimits TableLimits() {
  engine::SearchLimits limits;
  limits.depth = engine::kMaxIterations;
  limits.nodes = 20000;
  limits.stopAtProvenMate = true;
  return limits;
}

std::optional<reasons::Reason> ReasonFor(const std::string& fen, const std::string& played) {
  const rules::Setup setup = SetupOf(fen);
  auto engine = engine::testing::NewEngine();
  const std::atomic<bool> stop{false};
  return reasons::Explain(*engine, setup, MoveOf(setup, played), TableLimits(), stop);
}

TEST(MoveReasons, TableHasNoWrongClaim) {
  int blunders = 0;
  int explained = 0;
  for (const Row& row : kRows) {
    for (const bool turned : {false, true}) {
      const std::string fen = turned ? Mirrored(row.fen) : row.fen;
      const std::string played = turned ? MirroredMove(row.played) : row.played;
      SCOPED_TRACE(std::string(row.name) + (turned ? " (colours exchanged)" : ""));
      const std::optional<reasons::Reason> reason = ReasonFor(fen, played);
      const Kind given = reason ? reason->What : Kind::Comparison;
      EXPECT_EQ(given, row.expected);
      if (row.lost != Material::None && reason) {
        EXPECT_EQ(reason->Lost, row.lost);
      }
      if (row.blunder) {
        ++blunders;
        explained += reasons::Specific(given) ? 1 : 0;
      }
    }
  }
  const double share = blunders == 0 ? 1 : static_cast<double>(explained) / blunders;
  std::cout << "blunders with a specific reason: " << explained << " of " << blunders << "\n";
  EXPECT_GE(share, 0.7);
}

}  // namespace

namespace {

TEST(MoveReasons, FoolsMateIsToldInEveryForm) {
  const std::optional<reasons::Reason> reason =
      ReasonFor("rnbqkbnr/pppp1ppp/8/4p3/8/5P2/PPPPP1PP/RNBQKBNR w KQkq - 0 2", "g4");
  ASSERT_TRUE(reason.has_value());
  EXPECT_EQ(reasons::ReasonText(*reason, san::Letters::Portuguese).Text(), "permite mate em 1: 2...Dh4#");
  EXPECT_EQ(reasons::ReasonText(*reason, san::Letters::English).Text(), "permite mate em 1: 2...Qh4#");
  EXPECT_EQ(reasons::ReasonText(*reason, san::Letters::Figurines).Text(), "permite mate em 1: 2...♕h4#");
  EXPECT_EQ(reasons::SpokenReason(*reason).Text(),
            "permite mate em 1: Dama h4, xeque-mate, as pretas vencem");
}

TEST(MoveReasons, LinesAreNumberedAndSpokenMoveByMove) {
  reasons::Reason reason;
  reason.What = Kind::AllowsMate;
  reason.MateMoves = 2;
  reason.Start = SetupOf("r5k1/5ppp/2n5/3R4/8/8/5PPP/6K1 b - - 0 23");
  const rules::Setup& start = reason.Start;
  rules::Setup at = start;
  for (const char* text : {"Ra1+", "Rd1", "Rxd1#"}) {
    const rules::Move move = MoveOf(at, text);
    reason.Line.push_back(move);
    rules::Play(at.Position, move);
    if (at.Position.WhiteToMove) ++at.FullMoveNumber;
  }
  EXPECT_EQ(reasons::ReasonText(reason, san::Letters::Portuguese).Text(),
            "permite mate em 2: 23...Ta1+ 24.Td1 Txd1#");
  EXPECT_EQ(reasons::SpokenReason(reason).Text(),
            "permite mate em 2: Torre a1, xeque; Torre d1; Torre captura d1, xeque-mate, as pretas vencem");
}

TEST(MoveReasons, ComparisonGivesTheBestMoveAndTheDifferenceInPawns) {
  reasons::Reason reason;
  reason.Start = SetupOf("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 18");
  reason.Line = {MoveOf(reason.Start, "Nf3")};
  const struct {
    int centipawns;
    const char* text;
  } cases[] = {
      {150, "o melhor era 18.Cf3, cerca de 1,5 peão melhor"},
      {96, "o melhor era 18.Cf3, cerca de 1,0 peão melhor"},
      {0, "o melhor era 18.Cf3"},  // unknown: a mate was in sight
  };
  for (const auto& c : cases) {
    reason.Centipawns = c.centipawns;
    EXPECT_EQ(reasons::ReasonText(reason, san::Letters::Portuguese).Text(), c.text);
  }
  // A line that does not fit its position is written up to where it stops fitting.
  reason.Line = {{Square::E7, Square::E5, 0}};
  reason.Centipawns = 0;
  EXPECT_EQ(reasons::ReasonText(reason, san::Letters::Portuguese).Text(), "o melhor era ");
}

TEST(MoveReasons, StaticExchange) {
  const struct {
    const char* fen;
    const char* move;
    int gain;
  } cases[] = {
      {"4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", "exd5", 300},      // an undefended knight
      {"4k3/8/2p5/3n4/4P3/8/8/4K3 w - - 0 1", "exd5", 200},    // defended: knight for pawn
      {"4k3/8/2p5/3p4/8/8/8/3QK3 w - - 0 1", "Qxd5", -800},    // queen for a defended pawn
      {"3rk3/8/8/3p4/8/8/3R4/3RK3 w - - 0 1", "Rxd5", 100},    // the rook behind backs the first
      {"3rk3/3r4/8/3p4/8/8/3R4/4K3 w - - 0 1", "Rxd5", -400},  // two defenders, one attacker
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "exd6", 100},      // en passant
      {"4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "Kxd2", 100},        // the king takes where it may
      {"3qk3/2n5/8/3pK3/8/8/8/3R4 w - - 0 1", "Rxd5", -400},   // but not where it would be taken
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fen);
    const rules::Setup setup = SetupOf(c.fen);
    EXPECT_EQ(reasons::StaticExchange(setup.Position, MoveOf(setup, c.move)), c.gain);
  }
}

/// Evidence of a search that names no mate where the line does not end in one, nothing for the
/// best move itself, and counts material only along legal moves.
TEST(MoveReasons, ClaimsRestOnTheBoardNotOnTheScore) {
  const rules::Setup before = SetupOf("r5k1/5ppp/2n5/8/8/7P/5PP1/3R2K1 w - - 0 1");
  reasons::Evidence evidence;
  evidence.Before = before;
  evidence.Played = MoveOf(before, "Rd7");
  evidence.Best.Line = {MoveOf(before, "Kh2")};
  rules::Setup after = before;
  rules::Play(after.Position, evidence.Played);
  evidence.Reply.Mate = 2;  // a score that says mate, with a line the king escapes
  evidence.Reply.Line = {MoveOf(after, "Ra1+")};
  std::optional<reasons::Reason> reason = reasons::Find(evidence);
  ASSERT_TRUE(reason.has_value());
  EXPECT_EQ(reason->What, Kind::Comparison);
  EXPECT_EQ(reason->Centipawns, 0);

  evidence.Played = evidence.Best.Line.front();
  EXPECT_FALSE(reasons::Find(evidence).has_value());
  evidence.Played = {Square::D1, Square::E3, 0};  // not a rook's move
  EXPECT_FALSE(reasons::Find(evidence).has_value());
}

}  // namespace

namespace {

/// The hint's reasons: the mate it gives, the material it wins, the mate it threatens.
TEST(HintReasons, SayWhatTheSuggestedMoveDoes) {
  const struct {
    const char* fen;
    const char* hint;  // the suggested move; its line is searched
    std::optional<Kind> kind;
    const char* text;
  } cases[] = {
      {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 30", "Rd8#", Kind::Mates, "dá mate em 1: 30.Td8#"},
      {"6k1/5pp1/7p/3q4/8/2N5/1P3PPP/6K1 w - - 0 1", "Nxd5", Kind::Wins, "ganha a dama"},
      {"r6k/5ppp/8/8/8/3B4/4QPPP/6K1 w - - 0 1", "Qh5", Kind::ThreatensMate, "ameaça mate em 1"},
      // A check leaves no second move to threaten with; a quiet opening move does nothing of these.
      {"r6k/5ppp/8/8/8/3B4/4QPPP/6K1 w - - 0 1", "Qe8+", std::nullopt, ""},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e4", std::nullopt, ""},
  };
  auto engine = engine::testing::NewEngine();
  const std::atomic<bool> stop{false};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fen + std::string(" ") + c.hint);
    const rules::Setup setup = SetupOf(c.fen);
    engine::SearchLimits limits = TableLimits();
    const rules::Move hint = MoveOf(setup, c.hint);
    // The hint's line: the move, then the search of the position it leads to.
    reasons::Searched searched;
    searched.Line = {hint};
    rules::Setup after = setup;
    rules::Play(after.Position, hint);
    if (rules::HasLegalMove(after.Position)) {
      const reasons::Searched reply = reasons::Search(*engine, after, limits, stop);
      searched.Line.insert(searched.Line.end(), reply.Line.begin(), reply.Line.end());
      searched.Mate = reply.Mate < 0 ? -reply.Mate : 0;
      searched.Centipawns = -reply.Centipawns;
    } else {
      searched.Mate = rules::KingAttacked(after.Position.Board, after.Position.WhiteToMove) ? 1 : 0;
    }
    const std::optional<reasons::Reason> reason = reasons::HintReason(*engine, setup, searched, limits, stop);
    ASSERT_EQ(reason.has_value(), c.kind.has_value());
    if (!reason) continue;
    EXPECT_EQ(reason->What, *c.kind);
    EXPECT_EQ(reasons::ReasonText(*reason, san::Letters::Portuguese).Text(), c.text);
  }
}

/// A line that stops with a piece taken and not yet paid for wins nothing the search believes:
/// the hint claims a gain only where its score agrees.
TEST(HintReasons, ClaimAGainOnlyWhereTheScoreAgrees) {
  const rules::Setup setup = SetupOf("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  std::vector<rules::Move> line;
  rules::Setup at = setup;
  for (const char* move : {"e4", "e5", "Nf3", "Nc6", "Bb5", "Nf6", "Bxc6", "h6"}) {
    line.push_back(MoveOf(at, move));
    rules::Play(at.Position, line.back());
  }
  auto engine = engine::testing::NewEngine();
  const std::atomic<bool> stop{false};
  const struct {
    int centipawns;
    bool claimed;
  } cases[] = {{20, false}, {300, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.centipawns);
    const reasons::Searched hint{c.centipawns, 0, line};
    const std::optional<reasons::Reason> reason =
        reasons::HintReason(*engine, setup, hint, TableLimits(), stop);
    EXPECT_EQ(reason.has_value() && reason->What == Kind::Wins, c.claimed);
  }
}

}  // namespace
