/*
 * Holds the engine's adjustable settings and speaks the UCI option protocol for them. Declarations
 * lists the options with their ranges, and Set parses one setoption command, stores the value and
 * returns the lines to report, none when it was taken as given. The ranges appear in both methods
 * and have to stay in step, as do the names, which Set compares in lower case.
 */
#include "EngineOptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <thread>

#include "Engine.h"
#include "Words.h"

namespace uci {

namespace {

// The skill levels map onto the five depth levels, Principiante to Mestre.
constexpr int kDepthLevels = 5;
constexpr int kMaxSkill = 20;

// Puts the words back together with single spaces, so option names of several words, such as
// "Skill Level", can be looked up whole.
std::string Join(std::vector<std::string>::const_iterator first,
                 std::vector<std::string>::const_iterator last) {
  std::string text;
  for (auto word = first; word != last; ++word) text += (text.empty() ? "" : " ") + *word;
  return text;
}

// The entire text must be a number: "12x", an empty text, a leading plus sign and a value too
// large for int all give nullopt.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Ties an option to the member it sets and its inclusive limits, so one piece of code can check
// and store every numeric option.
struct Spin {
  int* field;
  int low;
  int high;
};

}  // namespace

// Rating and skill start at their upper limits, matching the defaults that Declarations announces.
EngineOptions::EngineOptions() : elo_(engine::kMaxRating), skill_(kMaxSkill) {}

std::vector<std::string> EngineOptions::Declarations() const {
  const auto spin = [](const std::string& name, int value, int low, int high) {
    return "option name " + name + " type spin default " + std::to_string(value) + " min " +
           std::to_string(low) + " max " + std::to_string(high);
  };
  return {spin("SearchDepth", kDefaultSearchDepth, engine::kMinSearchDepth, engine::kMaxSearchDepth),
          "option name Ponder type check default false",
          "option name UCI_LimitStrength type check default false",
          spin("UCI_Elo", engine::kMaxRating, engine::kMinRating, engine::kMaxRating),
          spin("Skill Level", kMaxSkill, 0, kMaxSkill),
          spin("Hash", engine::kDefaultHashMegabytes, engine::kMinHashMegabytes, engine::kMaxHashMegabytes),
          spin("MultiPV", 1, 1, engine::kMaxLines),
          spin("Threads", 1, 1, MaxThreads())};
}

std::vector<std::string> EngineOptions::Set(const std::vector<std::string>& words) {
  if (words.size() < 3 || words[1] != "name")
    return {"setoption refused: expected 'setoption name <name> value <value>'"};
  // The name runs up to the first word "value". Without that word the value stays empty, which
  // both the true/false check and ParseInt refuse.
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
  if (key == "uci_elo") spin = Spin{&elo_, engine::kMinRating, engine::kMaxRating};
  if (key == "skill level") spin = Spin{&skill_, 0, kMaxSkill};
  if (key == "hash") spin = Spin{&hashMegabytes_, engine::kMinHashMegabytes, engine::kMaxHashMegabytes};
  if (key == "multipv") spin = Spin{&lines_, 1, engine::kMaxLines};
  if (key == "threads") spin = Spin{&threads_, 1, MaxThreads()};
  if (!spin) return {"setoption refused: unknown option '" + name + "'"};
  const std::optional<int> number = ParseInt(value);
  if (!number) return {"setoption refused: " + name + " needs a whole number"};
  *spin->field = std::clamp(*number, spin->low, spin->high);
  // A number out of range is stored clamped and the caller is told: 25 for "Skill Level" stores 20
  // and answers "Skill Level set to 20 (range 0 to 20)".
  if (*spin->field == *number) return {};
  return {name + " set to " + std::to_string(*spin->field) + " (range " + std::to_string(spin->low) + " to " +
          std::to_string(spin->high) + ")"};
}

int EngineOptions::MaxThreads() {
  // Zero when the system does not say.
  const int processors = static_cast<int>(std::thread::hardware_concurrency());
  // The lower bound turns an unknown count of 0 into one thread.
  return std::clamp(processors, 1, engine::kMaxSearchThreads);
}

// Integer division makes the steps: skill 3 gives 1 + 15 / 20 = 1, skill 4 gives 2 and skill 19
// gives 1 + 95 / 20 = 5. Full skill returns 0, which lies outside the levels 1 to 5 and so can be
// told apart from them.
int EngineOptions::StrengthDepth() const {
  // Skill 0 to 19 in five equal steps, one level each.
  return skill_ < kMaxSkill ? 1 + skill_ * kDepthLevels / kMaxSkill : 0;
}

}  // namespace uci
