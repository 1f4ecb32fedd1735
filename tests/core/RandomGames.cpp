/*
 * Builds random legal games by listing the legal moves of the current position, drawing one and
 * playing it, until the length is reached or no move is left. The listing also serves callers on
 * its own. Moves that are special are sorted out by trying them on a copy of the position, and
 * half of the draws are made among them alone. The caller owns the random generator, so the same
 * seed and order of calls give the same games.
 */
#include "RandomGames.h"

#include <algorithm>

namespace {

bool IsSpecial(const rules::Position& position, const rules::Move& move) {
  if (move.Promotion != 0) return true;
  // A rook going from e1 to g1 has the squares of a castling move too, so the piece must be a
  // king.
  if (rules::CastlingFormFor(move.From, move.To) != nullptr &&
      rules::UpperLetter(position.Board[static_cast<std::size_t>(SquareNumber(move.From))]) == 'K')
    return true;
  if (rules::EnPassantVictim(position.Board, move.From, move.To, position.EnPassant) != Square::None)
    return true;
  rules::Position after = position;
  rules::Play(after, move);
  return rules::KingAttacked(after.Board, after.WhiteToMove);
}

}  // namespace

std::vector<rules::Move> LegalMoves(const rules::Position& position) {
  std::vector<rules::Move> moves;
  Square targets[kSquareCount];
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square from = SquareFromNumber(n);
    const int count = rules::CandidateTargets(position, from, targets);
    for (int i = 0; i < count; ++i) {
      if (!rules::IsLegal(position, from, targets[i])) continue;
      if (!rules::IsPromotion(position, from, targets[i])) {
        moves.push_back({from, targets[i], 0});
        continue;
      }
      for (const char piece : {'Q', 'R', 'B', 'N'}) moves.push_back({from, targets[i], piece});
    }
  }
  return moves;
}

pgn::Game RandomGame(std::mt19937& random, int maxHalfMoves, const rules::Setup& start) {
  pgn::Game game;
  game.Start = start;
  rules::Position position = start.Position;
  for (int ply = 0; ply < maxHalfMoves; ++ply) {
    std::vector<rules::Move> moves = LegalMoves(position);
    // Also keeps the remainder below from dividing by zero.
    if (moves.empty()) break;
    std::vector<rules::Move> special;
    std::copy_if(moves.begin(), moves.end(), std::back_inserter(special),
                 [&](const rules::Move& move) { return IsSpecial(position, move); });
    // Special moves stay in the full list as well: with 3 among 30 moves, one is drawn with a
    // chance of 1/2 + 1/2 * 3/30 = 55%.
    const std::vector<rules::Move>& pool = !special.empty() && random() % 2 == 0 ? special : moves;
    const rules::Move move = pool[random() % pool.size()];
    rules::Play(position, move);
    game.Moves.push_back(move);
  }
  return game;
}
