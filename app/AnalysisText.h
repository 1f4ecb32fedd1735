#pragma once
// The analysis as players read it: the score from white's side in the Portuguese form
// ("+0,35", "−1,20", a mate "M3" or "−M3"), white's share of the evaluation bar, the speed,
// and a line's moves in the notation of the move list.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "LocalizedSan.h"
#include "MoveRules.h"
#include "ThinkingReport.h"

namespace analysis {

/// The score of an iteration from white's side; `whiteToMove`: who moves in the analysed position.
QString ScoreText(const ThinkingReport& line, bool whiteToMove);

/// White's share of the bar, 0 to 1: a logistic curve over the centipawns (half at 0, about
/// three quarters at +2 pawns); a mate gives the whole bar to the side that mates.
double WhiteShare(const ThinkingReport& line, bool whiteToMove);

/// Nodes per second: "850 nós/s", "35 mil nós/s", "1,2 milhão nós/s".
QString SpeedText(std::uint64_t nodesPerSecond);

/// Each move of a line as the move list writes it, the first of each move pair with its
/// number ("12. Cf3", "Cf6", "13. d4"; "12. … Cf6" when black moves first). `letters`:
/// nothing for the board's coordinates ("E2-E4"). The line is taken up to its first move
/// that is not legal.
std::vector<std::string> LineMoves(const rules::Setup& point, const std::vector<rules::Move>& pv,
                                   std::optional<san::Letters> letters);

/// The position after the first `count` moves of the line (as far as they are legal).
rules::Position PositionAfter(const rules::Setup& point, const std::vector<rules::Move>& pv,
                              std::size_t count);

}  // namespace analysis
