#include "PlayingStrength.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// One row per two hundred points from kMinRating. The top row is the timed search itself (no
// horizon but the clock's). The rows from 1400 up each held an outside engine playing at the
// same nominal rating to about half the points; below that, where no such engine plays, each
// row scored about a quarter against the row above, as two hundred points apart should (the
// README's table). Missed captures and misjudgements cost less the shorter the horizon, so
// the weakest rows need many of them; even so each looks at least two half-moves ahead.
constexpr std::array<StrengthTraits, 8> kSteps = {{
    {2, 1400, 150},  // 600
    {2, 700, 90},    // 800
    {3, 800, 90},    // 1000
    {3, 520, 50},    // 1200
    {4, 500, 45},    // 1400
    {5, 220, 20},    // 1600
    {6, 100, 10},    // 1800
    {0, 0, 0},       // 2000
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
  if (part == kStep) return high;  // the top of the scale
  // Within a row of one horizon the faults fade evenly towards the row above. Where the row
  // above looks further, the rating keeps this row's horizon and sheds only a third of its
  // faults across the row: the further horizon would play above the row above, and at a
  // short horizon each fault forgone is worth much (halving them gains a whole row).
  if (low.horizon == high.horizon)
    return {low.horizon, between(low.missedCaptures, high.missedCaptures),
            between(low.misjudgement, high.misjudgement)};
  return {low.horizon, between(low.missedCaptures, low.missedCaptures * 2 / 3),
          between(low.misjudgement, low.misjudgement * 2 / 3)};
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
