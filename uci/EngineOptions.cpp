#include "EngineOptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

#include "Words.h"

namespace uci {

namespace {

// Ratings of the depth levels 1 to 5, Principiante to Mestre: Mestre as measured in matches,
// the others a step of two hundred apart.
constexpr std::array<int, 5> kLevelRatings = {1000, 1200, 1400, 1600, 1800};
constexpr int kMaxSkill = 20;

std::string Join(std::vector<std::string>::const_iterator first,
                 std::vector<std::string>::const_iterator last) {
  std::string text;
  for (auto word = first; word != last; ++word) text += (text.empty() ? "" : " ") + *word;
  return text;
}

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

struct Spin {
  int* field;
  int low;
  int high;
};

}  // namespace

EngineOptions::EngineOptions() : elo_(kLevelRatings.back()), skill_(kMaxSkill) {}

std::vector<std::string> EngineOptions::Declarations() const {
  const auto spin = [](const std::string& name, int value, int low, int high) {
    return "option name " + name + " type spin default " + std::to_string(value) + " min " +
           std::to_string(low) + " max " + std::to_string(high);
  };
  return {spin("SearchDepth", kDefaultSearchDepth, engine::kMinSearchDepth, engine::kMaxSearchDepth),
          "option name Ponder type check default false",
          "option name UCI_LimitStrength type check default false",
          spin("UCI_Elo", kLevelRatings.back(), kLevelRatings.front(), kLevelRatings.back()),
          spin("Skill Level", kMaxSkill, 0, kMaxSkill)};
}

std::vector<std::string> EngineOptions::Set(const std::vector<std::string>& words) {
  if (words.size() < 3 || words[1] != "name")
    return {"setoption refused: expected 'setoption name <name> value <value>'"};
  const auto valueAt = std::find(words.begin() + 2, words.end(), "value");
  const std::string name = Join(words.begin() + 2, valueAt);
  const std::string value = valueAt == words.end() ? "" : Join(valueAt + 1, words.end());
  const std::string key = text::Lower(name);

  if (key == "ponder" || key == "uci_limitstrength") {
    if (value != "true" && value != "false") return {"setoption refused: " + name + " is 'true' or 'false'"};
    // Pondering is the GUI's to decide: the engine ponders whenever it gets "go ponder".
    if (key == "uci_limitstrength") limitStrength_ = value == "true";
    return {};
  }
  std::optional<Spin> spin;
  if (key == "searchdepth") spin = Spin{&searchDepth_, engine::kMinSearchDepth, engine::kMaxSearchDepth};
  if (key == "uci_elo") spin = Spin{&elo_, kLevelRatings.front(), kLevelRatings.back()};
  if (key == "skill level") spin = Spin{&skill_, 0, kMaxSkill};
  if (!spin) return {"setoption refused: unknown option '" + name + "'"};
  const std::optional<int> number = ParseInt(value);
  if (!number) return {"setoption refused: " + name + " needs a whole number"};
  *spin->field = std::clamp(*number, spin->low, spin->high);
  if (*spin->field == *number) return {};
  return {name + " set to " + std::to_string(*spin->field) + " (range " + std::to_string(spin->low) + " to " +
          std::to_string(spin->high) + ")"};
}

int EngineOptions::StrengthDepth() const {
  int depth = 0;
  if (limitStrength_) {
    // The strongest level whose rating the wanted one reaches (the first level at the least).
    const auto above = std::upper_bound(kLevelRatings.begin(), kLevelRatings.end(), elo_);
    depth = std::max(1, static_cast<int>(above - kLevelRatings.begin()));
  }
  if (skill_ < kMaxSkill) {
    // Skill 0 to 19 in five equal steps, one level each.
    const int level = 1 + skill_ * static_cast<int>(kLevelRatings.size()) / kMaxSkill;
    depth = depth == 0 ? level : std::min(depth, level);
  }
  return depth;
}

}  // namespace uci
