#include "PlayingStrength.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// One row per two hundred points from kMinRating. The top row is the timed search itself (no
// horizon but the clock's). The rows were set from matches between neighbouring rows (the
// README's table): an overlooked capture in a few hundred costs about as much as a ply of
// horizon, so the steps mix both.
constexpr std::array<StrengthTraits, 8> kSteps = {{
    {3, 520, 60},  // 600
    {3, 420, 40},  // 800
    {4, 340, 30},  // 1000
    {5, 280, 20},  // 1200
    {6, 220, 15},  // 1400
    {7, 120, 10},  // 1600
    {8, 40, 5},    // 1800
    {0, 0, 0},     // 2000
}};
constexpr int kStep = 200;
static_assert(kMinRating + kStep * (static_cast<int>(kSteps.size()) - 1) == kMaxRating);

// A well-mixed 64-bit value of a key and a salt: overlooked moves and misjudgements look
// random but are the same every time the position comes up.
constexpr std::uint64_t Mixed(std::uint64_t key, std::uint64_t salt) {
  std::uint64_t z = key ^ (salt * 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

StrengthTraits TraitsOfRating(int rating) {
  const int above = std::clamp(rating, kMinRating, kMaxRating) - kMinRating;
  const int row = std::min(above / kStep, static_cast<int>(kSteps.size()) - 2);
  const int part = above - row * kStep;  // 0..kStep into the row
  const StrengthTraits& low = kSteps[static_cast<std::size_t>(row)];
  const StrengthTraits& high = kSteps[static_cast<std::size_t>(row) + 1];
  const auto between = [part](int a, int b) { return a + (b - a) * part / kStep; };
  // The horizon steps up at the middle of a row (none is the farthest), the faults fade evenly.
  return {part * 2 >= kStep ? high.horizon : low.horizon, between(low.missedCaptures, high.missedCaptures),
          between(low.misjudgement, high.misjudgement)};
}

bool Overlooks(const StrengthTraits& traits, std::uint64_t key, std::uint32_t move) {
  return traits.missedCaptures > 0 && static_cast<int>(Mixed(key, move) % 10000) < traits.missedCaptures;
}

int Misjudgement(const StrengthTraits& traits, std::uint64_t key) {
  if (traits.misjudgement == 0) return 0;
  const auto span = static_cast<std::uint64_t>(2 * traits.misjudgement + 1);
  return static_cast<int>(Mixed(key, 0) % span) - traits.misjudgement;
}

}  // namespace engine
