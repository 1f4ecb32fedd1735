// Writes the program's background tune: our own arrangement, for piano over soft strings,
// of the Minuet in G major from the 1725 notebook for Anna Magdalena Bach (public domain).
// The two halves are played once each at 96 beats per minute, 32 bars of 3/4: exactly one
// minute. The last bar ends on the tonic and the track closes with its last note, so the
// program's replay loop runs on without a gap.
//
// Usage: zarquel_tune <output.mid>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "MidiFile.h"

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kTicksPerBar = 3 * kTicksPerQuarter;
constexpr int kBeatsPerMinute = 96;

constexpr int kMelodyChannel = 0;
constexpr int kBassChannel = 1;
constexpr int kPiano = 0;            // General MIDI: Acoustic Grand Piano
constexpr int kStringEnsemble = 48;  // General MIDI: String Ensemble 1

// One bar per entry: notes as letter, optional # or b, octave, then the length
// (w, h, q, e; a trailing dot adds half). Octave 4 holds middle C.
// clang-format off
constexpr std::array<const char*, 32> kMelody = {
  // First half
  "D5q G4e A4e B4e C5e", "D5q G4q G4q", "E5q C5e D5e E5e F#5e", "G5q G4q G4q",
  "C5q D5e C5e B4e A4e", "B4q C5e B4e A4e G4e", "F#4q G4e A4e B4e G4e", "A4h.",
  "D5q G4e A4e B4e C5e", "D5q G4q G4q", "E5q C5e D5e E5e F#5e", "G5q G4q G4q",
  "C5q D5e C5e B4e A4e", "B4q C5e B4e A4e G4e", "A4q B4e A4e G4e F#4e", "G4h.",
  // Second half
  "B5q G5e A5e B5e G5e", "A5q D5e E5e F#5e D5e", "G5q E5e F#5e G5e D5e", "C#5q B4e C#5e A4q",
  "A4e B4e C#5e D5e E5e F#5e", "G5q F#5q E5q", "F#5q A4q C#5q", "D5h.",
  "D5q G4e F#4e G4q", "E5q G4e F#4e G4q", "D5q C5q B4q", "A4e G4e F#4e G4e A4q",
  "D4e E4e F#4e G4e A4e B4e", "C5q B4q A4q", "B4e D5e G4q F#4q", "G4h.",
};

constexpr std::array<const char*, 32> kBass = {
  "G2h B2q", "G2h D3q", "C3h E3q", "B2h G2q", "A2h C3q", "G2h B2q", "D3h D2q", "D2h C3q",
  "G2h B2q", "G2h D3q", "C3h E3q", "B2h G2q", "A2h C3q", "B2h G2q", "D3h D2q", "G2h.",
  "G2h B2q", "F#2h D2q", "E2h B2q", "A2h G2q", "A2h C#3q", "A2h.", "A2h C#3q", "D3h D2q",
  "B2h G2q", "C3h E3q", "B2h G2q", "D3h F#2q", "D2h.", "A2h C3q", "D3h D2q", "G2h.",
};
// clang-format on

struct Note {
  int Key;
  int Length;
};

Note ParseNote(std::string_view token) {
  static constexpr std::array<int, 7> kSemitoneOfLetter = {9, 11, 0, 2, 4, 5, 7};  // A..G
  std::size_t i = 0;
  if (token.empty() || token[0] < 'A' || token[0] > 'G') throw std::invalid_argument(std::string(token));
  int semitone = kSemitoneOfLetter[static_cast<std::size_t>(token[i++] - 'A')];
  if (i < token.size() && (token[i] == '#' || token[i] == 'b')) semitone += token[i++] == '#' ? 1 : -1;
  if (i >= token.size() || token[i] < '0' || token[i] > '9') throw std::invalid_argument(std::string(token));
  const int octave = token[i++] - '0';
  if (i >= token.size()) throw std::invalid_argument(std::string(token));
  int length = 0;
  switch (token[i++]) {
    case 'w':
      length = 4 * kTicksPerQuarter;
      break;
    case 'h':
      length = 2 * kTicksPerQuarter;
      break;
    case 'q':
      length = kTicksPerQuarter;
      break;
    case 'e':
      length = kTicksPerQuarter / 2;
      break;
    default:
      throw std::invalid_argument(std::string(token));
  }
  if (i < token.size() && token[i] == '.') {
    length += length / 2;
    ++i;
  }
  if (i != token.size()) throw std::invalid_argument(std::string(token));
  return {12 * (octave + 1) + semitone, length};
}

/// Lays the bars of one voice out from tick 0; each bar must fill exactly 3/4.
/// Notes sound for `legato` percent of their length; the first beat of a bar is leant on.
void AddVoice(tune::MidiTrack& track, const std::array<const char*, 32>& bars, int channel, int velocity,
              int legatoPercent) {
  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    const std::uint32_t barStart = static_cast<std::uint32_t>(bar) * kTicksPerBar;
    std::uint32_t tick = barStart;
    std::istringstream tokens(bars[bar]);
    std::string token;
    while (tokens >> token) {
      const Note note = ParseNote(token);
      const int accent = tick == barStart ? 8 : 0;
      track.Note(tick, static_cast<std::uint32_t>(note.Length * legatoPercent / 100), channel, note.Key,
                 velocity + accent);
      tick += static_cast<std::uint32_t>(note.Length);
    }
    if (tick != barStart + kTicksPerBar)
      throw std::logic_error("bar " + std::to_string(bar + 1) + " is not 3/4");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.mid>\n", argv[0]);
    return EXIT_FAILURE;
  }
  try {
    tune::MidiTrack track(kTicksPerQuarter);
    track.TrackName(0, "Minueto em Sol");
    track.Tempo(0, kBeatsPerMinute);
    track.TimeSignature(0, 3, 2);
    track.KeySignature(0, 1, false);  // G major
    track.Program(0, kMelodyChannel, kPiano);
    track.Program(0, kBassChannel, kStringEnsemble);
    track.Controller(0, kMelodyChannel, 7, 96);   // channel volume
    track.Controller(0, kBassChannel, 7, 64);     // the strings stay in the background
    track.Controller(0, kMelodyChannel, 10, 72);  // pan slightly right
    track.Controller(0, kBassChannel, 10, 56);    // and slightly left
    track.Controller(0, kMelodyChannel, 91, 48);  // a little reverb
    track.Controller(0, kBassChannel, 91, 64);
    AddVoice(track, kMelody, kMelodyChannel, 62, 92);
    AddVoice(track, kBass, kBassChannel, 48, 98);
    track.End(static_cast<std::uint32_t>(kMelody.size()) * kTicksPerBar);

    const std::vector<std::uint8_t> bytes = track.FileBytes();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", argv[1]);
      return EXIT_FAILURE;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tune: %s\n", e.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
