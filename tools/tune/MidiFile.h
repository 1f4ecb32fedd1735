#pragma once
// A minimal writer of standard MIDI files: one track (format 0), events given at absolute
// times in ticks, written in time order with running delta times.

#include <cstdint>
#include <string>
#include <vector>

namespace tune {

class MidiTrack {
 public:
  explicit MidiTrack(int ticksPerQuarter) : ticksPerQuarter_(ticksPerQuarter) {}

  void Tempo(std::uint32_t tick, int beatsPerMinute);
  void TimeSignature(std::uint32_t tick, int numerator, int denominatorPowerOfTwo);
  /// Key signature: sharps (negative for flats), major or minor.
  void KeySignature(std::uint32_t tick, int sharps, bool minor);
  void TrackName(std::uint32_t tick, const std::string& name);
  void Program(std::uint32_t tick, int channel, int program);
  void Controller(std::uint32_t tick, int channel, int controller, int value);
  /// A note from tick to tick + length; the note-off comes before any event at the same tick
  /// so that repeated notes restart cleanly.
  void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
  /// Closes the track at tick; no event may lie after it.
  void End(std::uint32_t tick);

  /// The whole file: header chunk and the one track chunk.
  std::vector<std::uint8_t> FileBytes() const;

 private:
  struct Event {
    std::uint32_t Tick;
    int Order;  // among events at one tick: note-offs 0, the rest 1, end of track 2
    std::vector<std::uint8_t> Bytes;
  };
  void Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes);

  int ticksPerQuarter_;
  std::vector<Event> events_;
};

}  // namespace tune
