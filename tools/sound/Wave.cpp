/*
 * Turns floating-point samples into a wave file in two passes over the buffer. The first finds the
 * largest magnitude, which fixes one gain for the whole sound; the second scales and rounds each
 * sample behind a header written field by field through Put.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sound {
namespace {

// Wave files are little-endian whatever the machine is.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xffu));
}

}  // namespace

bool WriteWave(const std::string& path, std::vector<double> samples, double peak) {
  double loudest = 0;
  for (double s : samples) loudest = std::max(loudest, std::abs(s));
  // Silent or empty input gets gain 0 instead of a division by zero.
  const double gain = loudest > 0 ? peak / loudest : 0;

  constexpr int kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first eight bytes: 44 header bytes less 8 gives 36.
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);  // size of the format chunk
  Put(out, 1, 2);   // PCM
  Put(out, 1, 2);   // mono
  Put(out, kSampleRate, 4);
  Put(out, kSampleRate * kBytesPerSample, 4);
  Put(out, kBytesPerSample, 2);
  Put(out, 8 * kBytesPerSample, 2);
  out.write("data", 4);
  Put(out, dataBytes, 4);
  for (double s : samples) {
    const long value = std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767.0);
    Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xffffu, 2);
  }
  // Flushing brings out late write errors; a failed open also ends here as false.
  return static_cast<bool>(out.flush());
}

}  // namespace sound
