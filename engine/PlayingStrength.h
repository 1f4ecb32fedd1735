#pragma once
// Playing strengths below full strength, by rating: a weaker player looks fewer moves ahead,
// now and then overlooks a capture (his own chance or the opponent's threat) and misjudges
// positions a little. The timed search plays them (SearchLimits::rating); what it overlooks is
// fixed by the position and the move, so a player is consistent within a game and never plays
// a move at random.

#include <cstdint>

namespace engine {

inline constexpr int kMinRating = 600;
inline constexpr int kMaxRating = 2000;

struct StrengthTraits {
  int horizon = 0;         // deepening iterations (0: as many as the limits allow)
  int missedCaptures = 0;  // in ten-thousandths of the captures met in the search
  int misjudgement = 0;    // the largest error added to a position's score, in centipawns
};

/// The traits of a rating (clamped to kMinRating..kMaxRating), between the measured steps of
/// two hundred points.
StrengthTraits TraitsOfRating(int rating);

/// Whether a player of these traits overlooks the move in the position (`key` is its key).
bool Overlooks(const StrengthTraits& traits, std::uint64_t key, std::uint32_t move);
/// The misjudgement of the position with this key, -misjudgement..misjudgement.
int Misjudgement(const StrengthTraits& traits, std::uint64_t key);

}  // namespace engine
