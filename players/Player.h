#pragma once
// A player that thinks about a position: the built-in engine (BuiltInPlayer.h) or an installed
// UCI program (ProgramPlayer.h). The thinking thread asks one of them for each of the computer's
// moves; while they think they report to the sink they were given, on the thinking thread.
// A player is used by one thread at a time.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "ChessGame.h"
#include "ThinkingReport.h"
#include "UciPosition.h"

/// Where a player's reports go (on the thread that thinks).
using ThinkingSink = std::function<void(ThinkingReport)>;

/// The clocks of a game played on them, as the computer is asked to move: milliseconds left
/// and added after each move, and the moves to play before its clock is filled up again.
struct ClockReading {
  std::int64_t WhiteTime = 0;
  std::int64_t BlackTime = 0;
  std::int64_t WhiteIncrement = 0;
  std::int64_t BlackIncrement = 0;
  std::optional<int> MovesToGo;  // of the side to move; none: the rest of the game
};

/// What a player is asked: the position and what each kind of player needs besides.
struct Question {
  const PositionSnapshot& Point;
  /// The game that led to the position, as a UCI program is told it.
  const std::string& PositionCommand;
  int Depth = 1;     // the built-in engine's iterations when there is no time per move
  int MoveTime = 0;  // milliseconds per move; 0: the built-in engine searches to the depth
  /// The game's positions since its last capture or pawn move: draws by repetition.
  std::span<const rules::Setup> Earlier;
  /// In a game on a clock: the time is budgeted from it, and Depth and MoveTime go unused.
  std::optional<ClockReading> Clock;
  /// The built-in engine plays like a player of this rating (engine::kMinRating..kMaxRating)
  /// for its time per move; 0: at full strength.
  int Rating = 0;
};

class TPlayer {
 public:
  enum class Outcome : std::uint8_t { Done, Stopped, Failed };

  virtual ~TPlayer() = default;
  /// Thinks until a move is chosen (Done: Chosen() is legal in the position), a stop is
  /// requested, or the player fails.
  virtual Outcome Think(const Question& question, const std::atomic<bool>& stop) = 0;
  virtual const ChosenMove& Chosen() const = 0;
};
