#pragma once
// The "position" command: a start position (the initial one or a FEN text), then the game's
// moves. The position is set up to the last valid move; whatever could not be used is named
// in a problem text. The positions the moves went through since the last capture or pawn move
// are kept, so that the search knows them as draws by repetition.

#include <optional>
#include <string>
#include <vector>

#include "Engine.h"
#include "MoveRules.h"
#include "Notation.h"

namespace uci {

struct GamePosition {
  rules::Setup setup;
  std::vector<engine::PositionKey> earlier;  // before the position, oldest first
};

struct PositionReading {
  std::optional<GamePosition> position;  // none when not even a start position could be read
  std::vector<std::string> problems;
};

/// Reads "position startpos|fen <FEN> [moves <move>...]" (words[0] is "position"), playing the
/// moves on `rules`, an engine used for nothing else meanwhile.
PositionReading ReadPosition(const std::vector<std::string>& words, engine::TEngine& rules);

}  // namespace uci
