/*
 * Gathers MIDI events as ready-made byte strings with absolute ticks, then serializes them. The
 * event methods may be called in any tick order, because FileBytes sorts before it works out delta
 * times. End belongs after the last event, since it checks only what has been added so far.
 */
#include "MidiFile.h"

#include <algorithm>
#include <stdexcept>

namespace tune {
namespace {

// Seven bits per byte, highest group first, with the top bit set on all but the last byte. The
// groups are collected lowest first and sent out backwards: 480 splits into 0x60 and 0x03 and is
// written 0x83 0x60. Zero still yields one byte, and five groups hold any 32-bit value.
void PutVarLen(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

}  // namespace

void MidiTrack::Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes) {
  events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::Tempo(std::uint32_t tick, int beatsPerMinute) {
  // 96 beats per minute give 625000, written 09 89 68. The tempo must be at least 4, or the result
  // no longer fits the three bytes (and 0 would divide by zero).
  const std::uint32_t microsPerQuarter = 60'000'000u / static_cast<std::uint32_t>(beatsPerMinute);
  Add(tick, 1,
      {0xFF, 0x51, 0x03, Byte(microsPerQuarter >> 16), Byte(microsPerQuarter >> 8), Byte(microsPerQuarter)});
}

void MidiTrack::TimeSignature(std::uint32_t tick, int numerator, int denominatorPowerOfTwo) {
  // 24 MIDI clocks per metronome click, 8 thirty-seconds per quarter.
  Add(tick, 1, {0xFF, 0x58, 0x04, Byte(numerator), Byte(denominatorPowerOfTwo), 24, 8});
}

void MidiTrack::KeySignature(std::uint32_t tick, int sharps, bool minor) {
  // Flats go out in two's complement: one flat, -1, becomes 0xFF.
  Add(tick, 1, {0xFF, 0x59, 0x02, Byte(sharps), Byte(minor ? 1 : 0)});
}

void MidiTrack::TrackName(std::uint32_t tick, const std::string& name) {
  std::vector<std::uint8_t> bytes{0xFF, 0x03};
  PutVarLen(bytes, static_cast<std::uint32_t>(name.size()));
  bytes.insert(bytes.end(), name.begin(), name.end());
  Add(tick, 1, std::move(bytes));
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  Add(tick, 1, {Byte(0xC0 | channel), Byte(program)});
}

void MidiTrack::Controller(std::uint32_t tick, int channel, int controller, int value) {
  Add(tick, 1, {Byte(0xB0 | channel), Byte(controller), Byte(value)});
}

// The length must be above 0: at an equal tick the note-off's order 0 would sort it ahead of its
// own note-on.
void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
  Add(tick, 1, {Byte(0x90 | channel), Byte(key), Byte(velocity)});
  Add(tick + length, 0, {Byte(0x80 | channel), Byte(key), 0x40});
}

void MidiTrack::End(std::uint32_t tick) {
  for (const Event& e : events_) {
    if (e.Tick > tick) throw std::logic_error("an event lies after the end of the track");
  }
  Add(tick, 2, {0xFF, 0x2F, 0x00});
}

std::vector<std::uint8_t> MidiTrack::FileBytes() const {
  // Sorts a copy, so the track itself stays unchanged. The stable sort keeps events of equal tick
  // and order in the sequence they were added.
  std::vector<Event> events = events_;
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.Tick != b.Tick ? a.Tick < b.Tick : a.Order < b.Order;
  });

  std::vector<std::uint8_t> track;
  std::uint32_t now = 0;
  for (const Event& e : events) {
    // The ascending order keeps this unsigned difference from wrapping.
    PutVarLen(track, e.Tick - now);
    now = e.Tick;
    track.insert(track.end(), e.Bytes.begin(), e.Bytes.end());
  }

  std::vector<std::uint8_t> file{'M', 'T', 'h', 'd'};
  // Six bytes follow: format, track count and ticks per quarter, two each.
  PutBigEndian(file, 6, 4);
  PutBigEndian(file, 0, 2);  // format 0: a single track
  PutBigEndian(file, 1, 2);
  PutBigEndian(file, static_cast<std::uint32_t>(ticksPerQuarter_), 2);
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  PutBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

}  // namespace tune
