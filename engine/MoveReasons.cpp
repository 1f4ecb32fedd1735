#include "MoveReasons.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "Engine.h"
#include "Notation.h"

namespace reasons {
namespace {

using rules::BoardArray;
using rules::Position;

constexpr int kPawnValue = 100;
constexpr int kKingValue = 10000;  // the exchange never gives the king away
constexpr int kQuietDepth = 8;     // captures followed at the end of a line
// The plies of a line counted: a tactic wins its material within a few moves, and the far end
// of a line trades on in ways that blur what was lost.
constexpr std::size_t kLinePlies = 8;

char At(const BoardArray& board, Square square) {
  return board[static_cast<std::size_t>(SquareNumber(square))];
}
bool Holds(const BoardArray& board, Square square, bool white) {
  return rules::ColorOfLetter(At(board, square)) == (white ? 1 : 0);
}

int Value(char letter) {
  switch (rules::LowerLetter(letter)) {
    case 'p':
      return kPawnValue;
    case 'n':
    case 'b':
      return 3 * kPawnValue;
    case 'r':
      return 5 * kPawnValue;
    case 'q':
      return 9 * kPawnValue;
    case 'k':
      return kKingValue;
    default:
      return 0;
  }
}

int Sign(int n) { return (n > 0) - (n < 0); }

/// Material by kind, white's count minus black's: pawns, minor pieces, rooks, queens.
using Balance = std::array<int, 4>;
constexpr std::array<int, 4> kKindValues{kPawnValue, 3 * kPawnValue, 5 * kPawnValue, 9 * kPawnValue};

Balance Count(const BoardArray& board, bool forWhite) {
  Balance balance{};
  for (int n = 1; n <= kSquareCount; ++n) {
    const char letter = board[static_cast<std::size_t>(n)];
    const int colour = rules::ColorOfLetter(letter);
    if (colour < 0) continue;
    const int sign = (colour == 1) == forWhite ? 1 : -1;
    switch (rules::LowerLetter(letter)) {
      case 'p':
        balance[0] += sign;
        break;
      case 'n':
      case 'b':
        balance[1] += sign;
        break;
      case 'r':
        balance[2] += sign;
        break;
      case 'q':
        balance[3] += sign;
        break;
      default:
        break;
    }
  }
  return balance;
}

int Worth(const Balance& balance) {
  int worth = 0;
  for (std::size_t kind = 0; kind < balance.size(); ++kind) worth += balance[kind] * kKindValues[kind];
  return worth;
}

Balance Minus(const Balance& a, const Balance& b) {
  Balance d{};
  for (std::size_t kind = 0; kind < d.size(); ++kind) d[kind] = a[kind] - b[kind];
  return d;
}

/// The material a difference of balances amounts to, as players name it: by the pieces, the
/// pawns that came with them aside (a piece given for two pawns is a piece lost); a pawn only
/// when no piece changed hands. None when the difference is not one of these.
Material Named(const Balance& d) {
  const int pieces = d[1] * kKindValues[1] + d[2] * kKindValues[2] + d[3] * kKindValues[3];
  if (d[3] >= 1 && pieces >= 6 * kPawnValue) return Material::Queen;
  if (d[2] >= 1 && pieces >= 4 * kPawnValue) return Material::Rook;
  if (d[2] >= 1 && d[1] <= -1 && pieces >= 2 * kPawnValue) return Material::Exchange;
  if (d[1] >= 1 && pieces >= 3 * kPawnValue) return Material::Piece;
  if (d[0] >= 1 && d[1] == 0 && d[2] == 0 && d[3] == 0) return Material::Pawn;
  return Material::None;
}

/// The least a piece won must be worth for the loss to be put down to it.
int WorthOf(Material material) {
  switch (material) {
    case Material::Queen:
      return 9 * kPawnValue;
    case Material::Rook:
    case Material::Exchange:
      return 5 * kPawnValue;
    case Material::Piece:
      return 3 * kPawnValue;
    default:
      return kPawnValue;
  }
}

bool Legal(const Position& position, const rules::Move& move) {
  if (move.From == Square::None || move.To == Square::None) return false;
  return rules::IsLegal(position, move.From, move.To);
}

/// The legal captures and promotions of the side to move, most valuable victim first.
std::vector<rules::Move> Captures(const Position& position) {
  std::vector<rules::Move> moves;
  std::array<Square, kSquareCount> targets{};
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square from = SquareFromNumber(n);
    if (!Holds(position.Board, from, position.WhiteToMove)) continue;
    const int count = rules::CandidateTargets(position, from, targets.data());
    for (int i = 0; i < count; ++i) {
      const Square to = targets[static_cast<std::size_t>(i)];
      const bool takes = Holds(position.Board, to, !position.WhiteToMove) ||
                         rules::EnPassantVictim(position.Board, from, to, position.EnPassant) != Square::None;
      const bool promotes = rules::IsPromotion(position, from, to);
      if ((takes || promotes) && rules::IsLegal(position, from, to))
        moves.push_back({from, to, promotes ? 'Q' : '\0'});
    }
  }
  std::stable_sort(moves.begin(), moves.end(), [&](const rules::Move& a, const rules::Move& b) {
    return Value(At(position.Board, a.To)) - Value(At(position.Board, a.From)) / 10 >
           Value(At(position.Board, b.To)) - Value(At(position.Board, b.From)) / 10;
  });
  return moves;
}

int MaterialFor(const Position& position) { return Worth(Count(position.Board, position.WhiteToMove)); }

/// The material the side to move keeps when both sides take while it pays (each may stop
/// taking), and the captures that get there.
int Quiet(const Position& position, int alpha, int beta, int depth, std::vector<rules::Move>& line) {
  line.clear();
  const int standing = MaterialFor(position);
  if (depth == 0 || standing >= beta) return standing;
  alpha = std::max(alpha, standing);
  std::vector<rules::Move> rest;
  for (const rules::Move& move : Captures(position)) {
    Position next = position;
    rules::Play(next, move);
    const int score = -Quiet(next, -beta, -alpha, depth - 1, rest);
    if (score > alpha) {
      alpha = score;
      line.assign(1, move);
      line.insert(line.end(), rest.begin(), rest.end());
    }
    if (alpha >= beta) break;
  }
  return alpha;
}

/// A line played out and followed to a quiet point, counted for one side.
struct LineEnd {
  std::vector<rules::Move> Moves;  // the line's legal moves, then the captures that follow
  Balance Counted{};
  int Worth = 0;
};

LineEnd Followed(Position position, const std::vector<rules::Move>& line, bool forWhite) {
  LineEnd end;
  for (const rules::Move& move : line) {
    if (end.Moves.size() == kLinePlies || !Legal(position, move)) break;
    rules::Play(position, move);
    end.Moves.push_back(move);
  }
  std::vector<rules::Move> captures;
  Quiet(position, -kKingValue, kKingValue, kQuietDepth, captures);
  for (const rules::Move& move : captures) {
    rules::Play(position, move);
    end.Moves.push_back(move);
  }
  end.Counted = Count(position.Board, forWhite);
  end.Worth = Worth(end.Counted);
  return end;
}

/// How many moves of the line lead to a checkmate of the side not making the last of them;
/// 0 when the line does not end in mate.
std::size_t MatingLength(Position position, const std::vector<rules::Move>& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!Legal(position, line[i])) return 0;
    rules::Play(position, line[i]);
    if (!rules::HasLegalMove(position))
      return rules::KingAttacked(position.Board, position.WhiteToMove) ? i + 1 : 0;
  }
  return 0;
}

/// A reason of the kind that the line from `start` mates, the line cut at the mate; none when
/// the line does not end in one.
std::optional<Reason> Mating(Kind kind, const rules::Setup& start, const std::vector<rules::Move>& line) {
  const std::size_t length = MatingLength(start.Position, line);
  if (length == 0) return std::nullopt;
  Reason reason;
  reason.What = kind;
  reason.MateMoves = static_cast<int>(length + 1) / 2;
  reason.Start = start;
  reason.Line.assign(line.begin(), line.begin() + static_cast<long>(length));
  return reason;
}

rules::Setup SetupAfter(const rules::Setup& before, const rules::Move& move) {
  rules::Setup after = before;
  const bool resets = rules::LowerLetter(At(before.Position.Board, move.From)) == 'p' ||
                      rules::ColorOfLetter(At(before.Position.Board, move.To)) >= 0;
  rules::Play(after.Position, move);
  after.HalfMoveClock = resets ? 0 : before.HalfMoveClock + 1;
  if (!before.Position.WhiteToMove) ++after.FullMoveNumber;
  return after;
}

/// A piece of the losing side taken by the other side along a line.
struct Taken {
  std::size_t Ply = 0;
  Square Where = Square::None;
  char Piece = 0;
};

/// The first piece of the side not to move at `start` that the side to move takes along the
/// line and that is worth at least `worth`.
std::optional<Taken> FirstTaken(Position position, const std::vector<rules::Move>& line, int worth) {
  const bool victimWhite = !position.WhiteToMove;
  for (std::size_t ply = 0; ply < line.size(); ++ply) {
    const char victim = At(position.Board, line[ply].To);
    if (ply % 2 == 0 && Holds(position.Board, line[ply].To, victimWhite) && Value(victim) >= worth)
      return Taken{ply, line[ply].To, victim};
    rules::Play(position, line[ply]);
  }
  return std::nullopt;
}

/// The pieces of `white` the piece on `from` attacks that it wins: the king, a piece worth more
/// than it, or one it takes with gain by static exchange.
std::vector<Square> Threatened(const Position& position, Square from, bool white) {
  std::vector<Square> targets;
  const int attacker = Value(At(position.Board, from));
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square square = SquareFromNumber(n);
    if (!Holds(position.Board, square, white) || !Attacks(position.Board, from, square)) continue;
    const int victim = Value(At(position.Board, square));
    if (victim == kKingValue || victim > attacker || StaticExchange(position, {from, square}) > 0)
      targets.push_back(square);
  }
  return targets;
}

/// Whether a piece of `white` can take the piece on `square` without losing by static exchange.
bool CanBeTaken(const Position& position, Square square, bool white) {
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square from = SquareFromNumber(n);
    if (Holds(position.Board, from, white) && Attacks(position.Board, from, square) &&
        StaticExchange(position, {from, square}) >= 0)
      return true;
  }
  return false;
}

/// The piece of `white` like `like` (a letter of either colour) that the slider on `from` pins to
/// the king or to a piece worth more standing behind it on the same line; None when there is none.
Square PinnedBy(const BoardArray& board, Square from, bool white, char like) {
  const char slider = rules::LowerLetter(At(board, from));
  if (slider != 'b' && slider != 'r' && slider != 'q') return Square::None;
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square target = SquareFromNumber(n);
    if (!Holds(board, target, white) || rules::LowerLetter(At(board, target)) != rules::LowerLetter(like) ||
        !Attacks(board, from, target))
      continue;
    const int df = Sign(FileOf(target) - FileOf(from));
    const int dr = Sign(RankOf(target) - RankOf(from));
    for (Square square = SquareAt(FileOf(target) + df, RankOf(target) + dr); square != Square::None;
         square = SquareAt(FileOf(square) + df, RankOf(square) + dr)) {
      const char behind = At(board, square);
      if (rules::ColorOfLetter(behind) < 0) continue;
      if (Holds(board, square, white) && Value(behind) > Value(At(board, target))) return target;
      break;
    }
  }
  return Square::None;
}

/// The lost material put down to the tactic of the reply line that wins it, when one is clear.
Reason Tactic(Reason reason, const Position& after, bool moverWhite) {
  const std::optional<Taken> taken = FirstTaken(after, reason.Line, WorthOf(reason.Lost));
  if (!taken || reason.Line.empty()) return reason;
  const rules::Move& reply = reason.Line.front();
  Position replied = after;
  rules::Play(replied, reply);
  reason.Target = taken->Where;
  reason.TargetPiece = taken->Piece;
  if (taken->Ply == 0) {
    if (StaticExchange(after, reply) > 0) reason.What = Kind::Hanging;
  } else if (const std::vector<Square> forked = Threatened(replied, reply.To, moverWhite);
             forked.size() >= 2 && std::ranges::find(forked, taken->Where) != forked.end() &&
             !CanBeTaken(replied, reply.To, moverWhite)) {
    reason.What = Kind::Fork;
    reason.Second = forked.front() == taken->Where ? forked[1] : forked.front();
    reason.SecondPiece = At(replied.Board, reason.Second);
  } else if (const Square pinned = PinnedBy(replied.Board, reply.To, moverWhite, taken->Piece);
             pinned != Square::None) {
    reason.What = Kind::Pin;
    reason.Target = pinned;
  } else if (taken->Ply == 2 && rules::KingAttacked(replied.Board, moverWhite)) {
    reason.What = Kind::CheckWins;
  }
  if (reason.What == Kind::LosesMaterial) {
    reason.Target = Square::None;
    reason.TargetPiece = 0;
  }
  return reason;
}

class LineKeeper final : public engine::SearchObserver {
 public:
  void IterationDone(const engine::IterationInfo& info) override {
    if (info.line == 1) line_.assign(info.pv.begin(), info.pv.end());
  }
  std::vector<rules::Move> Line() const {
    std::vector<rules::Move> moves;
    for (const engine::Move move : line_) moves.push_back(engine::CoreMove(move));
    return moves;
  }

 private:
  std::vector<engine::Move> line_;
};

}  // namespace

bool Attacks(const BoardArray& board, Square from, Square to) {
  const char piece = At(board, from);
  if (from == to || from == Square::None || to == Square::None) return false;
  const int df = FileOf(to) - FileOf(from);
  const int dr = RankOf(to) - RankOf(from);
  const int adf = std::abs(df);
  const int adr = std::abs(dr);
  const auto clear = [&] {
    for (Square square = SquareAt(FileOf(from) + Sign(df), RankOf(from) + Sign(dr)); square != to;
         square = SquareAt(FileOf(square) + Sign(df), RankOf(square) + Sign(dr)))
      if (rules::ColorOfLetter(At(board, square)) >= 0) return false;
    return true;
  };
  switch (rules::LowerLetter(piece)) {
    case 'p':
      return adf == 1 && dr == (rules::ColorOfLetter(piece) == 1 ? 1 : -1);
    case 'n':
      return (adf == 1 && adr == 2) || (adf == 2 && adr == 1);
    case 'k':
      return std::max(adf, adr) == 1;
    case 'b':
      return adf == adr && clear();
    case 'r':
      return (df == 0 || dr == 0) && clear();
    case 'q':
      return (adf == adr || df == 0 || dr == 0) && clear();
    default:
      return false;
  }
}

int StaticExchange(const Position& position, const rules::Move& move) {
  BoardArray board = position.Board;
  const Square to = move.To;
  const char mover = At(board, move.From);
  bool white = rules::ColorOfLetter(mover) == 1;
  std::array<int, 32> gain{};
  gain[0] = Value(At(board, to));
  if (const Square victim = rules::EnPassantVictim(board, move.From, to, position.EnPassant);
      victim != Square::None) {
    gain[0] = kPawnValue;
    board[static_cast<std::size_t>(SquareNumber(victim))] = ' ';
  }
  int standing = Value(mover);
  board[static_cast<std::size_t>(SquareNumber(to))] = mover;
  board[static_cast<std::size_t>(SquareNumber(move.From))] = ' ';
  const auto cheapest = [&](bool side) {
    Square best = Square::None;
    for (int n = 1; n <= kSquareCount; ++n) {
      const Square square = SquareFromNumber(n);
      if (Holds(board, square, side) && Attacks(board, square, to) &&
          (best == Square::None || Value(At(board, square)) < Value(At(board, best))))
        best = square;
    }
    return best;
  };
  std::size_t depth = 0;
  while (depth + 1 < gain.size()) {
    white = !white;
    const Square from = cheapest(white);
    if (from == Square::None) break;
    const char piece = At(board, from);
    board[static_cast<std::size_t>(SquareNumber(to))] = piece;
    board[static_cast<std::size_t>(SquareNumber(from))] = ' ';
    if (Value(piece) == kKingValue && cheapest(!white) != Square::None)
      break;  // the king may not walk into it
    ++depth;
    gain[depth] = standing - gain[depth - 1];
    standing = Value(piece);
  }
  while (depth > 0) {
    gain[depth - 1] = -std::max(-gain[depth - 1], gain[depth]);
    --depth;
  }
  return gain[0];
}

std::optional<Reason> Find(const Evidence& evidence) {
  const rules::Setup& before = evidence.Before;
  if (evidence.Best.Line.empty() || evidence.Best.Line.front() == evidence.Played ||
      !Legal(before.Position, evidence.Played))
    return std::nullopt;
  const bool white = before.Position.WhiteToMove;
  const rules::Setup after = SetupAfter(before, evidence.Played);

  if (evidence.Reply.Mate > 0 && evidence.Best.Mate >= 0)
    if (std::optional<Reason> mate = Mating(Kind::AllowsMate, after, evidence.Reply.Line)) return mate;
  if (evidence.Best.Mate > 0 && evidence.Reply.Mate >= 0)
    if (std::optional<Reason> mate = Mating(Kind::MissesMate, before, evidence.Best.Line)) return mate;
  Reason reason;
  reason.Start = before;
  reason.Line = evidence.Best.Line;
  // A mate on either side makes the material beside the point, and a difference in pawns
  // meaningless: only the better move is named.
  if (evidence.Best.Mate != 0 || evidence.Reply.Mate != 0) return reason;

  // The material lost is counted from the board as it stands, and only when the best line
  // keeps it: a capture the move failed to make is a gain missed, not a loss.
  const Balance now = Count(before.Position.Board, white);
  const LineEnd best = Followed(before.Position, evidence.Best.Line, white);
  const LineEnd played = Followed(after.Position, evidence.Reply.Line, white);
  // When the move both missed a gain and lost material, the greater of the two is told.
  if (best.Worth - played.Worth >= kPawnValue) {
    const int given = Worth(now) - played.Worth;
    if (given >= kPawnValue && given >= best.Worth - Worth(now)) {
      if (const Material lost = Named(Minus(now, played.Counted)); lost != Material::None) {
        Reason loss;
        loss.What = Kind::LosesMaterial;
        loss.Lost = lost;
        loss.Start = after;
        loss.Line = played.Moves;
        return Tactic(loss, after.Position, white);
      }
    } else if (const Material gain = Named(Minus(best.Counted, now)); gain != Material::None) {
      reason.What = Kind::MissedGain;
      reason.Lost = gain;
      reason.Line = best.Moves;
      return reason;
    }
  }
  reason.Centipawns = std::max(0, evidence.Best.Centipawns + evidence.Reply.Centipawns);
  return reason;
}

Searched Search(engine::TEngine& engine, const rules::Setup& setup, const engine::SearchLimits& limits,
                const std::atomic<bool>& stop) {
  LineKeeper keeper;
  engine.SetObserver(&keeper);
  engine.ChooseMove(setup, limits, stop);
  engine.SetObserver(nullptr);
  Searched searched;
  const int score = engine.RootScore();
  if (const std::optional<int> mate = engine::MateMoves(score))
    searched.Mate = *mate;
  else
    searched.Centipawns = score;
  searched.Line = keeper.Line();
  return searched;
}

std::optional<Reason> HintReason(engine::TEngine& engine, const rules::Setup& setup, const Searched& hint,
                                 const engine::SearchLimits& limits, const std::atomic<bool>& stop) {
  if (hint.Line.empty() || !Legal(setup.Position, hint.Line.front())) return std::nullopt;
  if (hint.Mate > 0)
    if (std::optional<Reason> mate = Mating(Kind::Mates, setup, hint.Line)) return mate;
  Reason reason;
  reason.Start = setup;
  const bool white = setup.Position.WhiteToMove;
  if (hint.Mate == 0) {
    const LineEnd won = Followed(setup.Position, hint.Line, white);
    const Balance now = Count(setup.Position.Board, white);
    // The line's count alone can stop where a piece is taken and its price not yet paid: the
    // gain is claimed only where the search's own score agrees with the balance the line ends
    // in, within a pawn and a half that the position's other features may take back.
    const bool scoreAgrees = hint.Centipawns >= won.Worth - 3 * kPawnValue / 2;
    if (won.Worth - Worth(now) >= kPawnValue && scoreAgrees) {
      if (const Material gain = Named(Minus(won.Counted, now)); gain != Material::None) {
        reason.What = Kind::Wins;
        reason.Lost = gain;
        reason.Line = won.Moves;
        return reason;
      }
    }
  }
  // The threat: the mover to play again after the move, which a check does not allow.
  rules::Setup again = SetupAfter(setup, hint.Line.front());
  if (rules::KingAttacked(again.Position.Board, again.Position.WhiteToMove)) return std::nullopt;
  again.Position.WhiteToMove = white;
  again.Position.EnPassant = Square::None;
  if (!rules::HasLegalMove(again.Position)) return std::nullopt;
  const Searched threat = Search(engine, again, limits, stop);
  if (threat.Mate <= 0) return std::nullopt;
  return Mating(Kind::ThreatensMate, again, threat.Line);
}

std::optional<Reason> Explain(engine::TEngine& engine, const rules::Setup& before, const rules::Move& played,
                              const engine::SearchLimits& limits, const std::atomic<bool>& stop) {
  if (!Legal(before.Position, played)) return std::nullopt;
  Evidence evidence{before, played, Search(engine, before, limits, stop), {}};
  const rules::Setup after = SetupAfter(before, played);
  if (rules::HasLegalMove(after.Position)) evidence.Reply = Search(engine, after, limits, stop);
  return Find(evidence);
}

}  // namespace reasons
