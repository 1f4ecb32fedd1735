#pragma once
// Finding why a move was bad from two searches: the best line in the position before it and
// the opponent's line after it. Each claim is checked on the board: a mate by playing the line
// to the mate, material by counting it where the line ends, followed by the captures that are
// still there to make (a small search over captures only), and the tactic by looking at the
// reply: the piece it took, the pieces it attacks, the piece it pins, the check it gives.

#include <atomic>
#include <optional>
#include <vector>

#include "MoveReason.h"
#include "MoveRules.h"
#include "SearchLimits.h"

namespace engine {
class TEngine;
}

namespace reasons {

/// A search's verdict on a position, for the side to move there.
struct Searched {
  int Centipawns = 0;
  int Mate = 0;  // moves to mate: above 0 the side to move mates, below 0 it is mated
  std::vector<rules::Move> Line;
};

/// The position a move was played in, the move, and the two searches.
struct Evidence {
  rules::Setup Before;
  rules::Move Played;
  Searched Best;   // in Before
  Searched Reply;  // in the position after Played
};

/// The reason for the move; none when the move was the best line's own first move or no best
/// line is known.
std::optional<Reason> Find(const Evidence& evidence);

/// Searches the position within the limits and keeps the score and the line found.
Searched Search(engine::TEngine& engine, const rules::Setup& setup, const engine::SearchLimits& limits,
                const std::atomic<bool>& stop);

/// Two searches within the limits, and the reason found from them.
std::optional<Reason> Explain(engine::TEngine& engine, const rules::Setup& before, const rules::Move& played,
                              const engine::SearchLimits& limits, const std::atomic<bool>& stop);

/// Why the suggested move (the first of `hint`, the search's line in `setup`) is good: the mate
/// it gives, the material its line wins, or the mate it threatens (searched within the limits
/// as if the opponent let the mover play again); none when it is none of these.
std::optional<Reason> HintReason(engine::TEngine& engine, const rules::Setup& setup, const Searched& hint,
                                 const engine::SearchLimits& limits, const std::atomic<bool>& stop);

/// Static exchange of a capture (or a move to a square the opponent attacks): the material the
/// mover ends up with, in centipawns, when both sides go on taking on that square with their
/// least valuable piece while it pays. Pins are not looked at.
int StaticExchange(const rules::Position& position, const rules::Move& move);

/// Whether the piece on `from` attacks `to` on the board (pawns diagonally forward).
bool Attacks(const rules::BoardArray& board, Square from, Square to);

}  // namespace reasons
