#include "Sounds.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "Wave.h"

namespace sound {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

std::size_t SamplesFor(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

// A sine partial starting at `start` seconds: frequency, level and decay time constant.
void AddPartial(std::vector<double>& out, double start, double frequency, double level, double decay,
                double attack = 0.003) {
  const std::size_t first = SamplesFor(start);
  for (std::size_t i = first; i < out.size(); ++i) {
    const double t = double(i - first) / kSampleRate;
    const double rise = t < attack ? t / attack : 1.0;
    out[i] += level * rise * std::exp(-t / decay) * std::sin(kTwoPi * frequency * t);
  }
}

// A held note from `start` for `length` seconds, rising over `attack` and falling to
// silence over `release` (both rounded, so neither end clicks), built from harmonics of
// the given levels (index 0 is the fundamental), optionally with a gentle vibrato.
void AddNote(std::vector<double>& out, double start, double length, double frequency,
             const std::vector<double>& harmonics, double attack, double release, double vibrato = 0) {
  const std::size_t first = SamplesFor(start);
  const std::size_t count = SamplesFor(length + release);
  double phase = 0;  // in cycles, accumulated so the vibrato bends the pitch smoothly
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    double envelope = t < attack ? std::sin(0.5 * std::numbers::pi * t / attack) : 1.0;
    if (t > length) envelope *= 0.5 * (1 + std::cos(std::numbers::pi * (t - length) / release));
    double value = 0;
    for (std::size_t h = 0; h < harmonics.size(); ++h)
      value += harmonics[h] * std::sin(kTwoPi * phase * double(h + 1));
    out[first + i] += envelope * value;
    const double depth = vibrato * std::min(1.0, t / 0.15);
    phase += frequency * (1 + depth * std::sin(kTwoPi * 5.5 * t)) / kSampleRate;
  }
}

// Closes the sound with a short fade so it ends without a click.
void FadeOut(std::vector<double>& out, double seconds) {
  const std::size_t length = std::min(out.size(), SamplesFor(seconds));
  for (std::size_t i = 0; i < length; ++i) out[out.size() - 1 - i] *= double(i) / length;
}

// A hollow knock: a few quickly damped resonances of a wooden body and a soft click of
// noise at the moment of impact.
std::vector<double> Knock() {
  std::vector<double> out(SamplesFor(0.16));
  AddPartial(out, 0, 610, 1.0, 0.028, 0.0005);
  AddPartial(out, 0, 1270, 0.6, 0.016, 0.0005);
  AddPartial(out, 0, 2480, 0.3, 0.008, 0.0005);
  std::uint32_t state = 0x2545f491u;
  double smoothed = 0;
  for (std::size_t i = 0; i < SamplesFor(0.006); ++i) {
    state = state * 1664525u + 1013904223u;
    const double noise = double(state >> 8) / double(1u << 24) * 2 - 1;
    smoothed += 0.35 * (noise - smoothed);
    out[i] += 0.8 * smoothed * (1 - double(i) / SamplesFor(0.006));
  }
  FadeOut(out, 0.02);
  return out;
}

// A small bell: inharmonic partials, the higher ones dying sooner.
std::vector<double> Bell() {
  std::vector<double> out(SamplesFor(1.1));
  constexpr double kStrike = 784;  // G5
  const double ratios[] = {1.0, 2.0, 2.4, 3.0, 4.5, 5.33};
  const double levels[] = {1.0, 0.5, 0.35, 0.25, 0.15, 0.1};
  for (int i = 0; i < 6; ++i) AddPartial(out, 0, kStrike * ratios[i], levels[i], 0.45 / (1 + 0.6 * i));
  FadeOut(out, 0.1);
  return out;
}

// High then low, like a gentle alarm: check.
std::vector<double> Alert() {
  std::vector<double> out(SamplesFor(0.5));
  const std::vector<double> tone{1.0, 0.0, 0.25, 0.0, 0.08};
  AddNote(out, 0.0, 0.17, 988, tone, 0.006, 0.04);   // B5
  AddNote(out, 0.22, 0.20, 740, tone, 0.006, 0.06);  // F#5
  FadeOut(out, 0.03);
  return out;
}

// Four brassy notes falling down the major chord, the last one held: mate.
std::vector<double> Fanfare() {
  std::vector<double> out(SamplesFor(1.15));
  const std::vector<double> brass{1.0, 0.55, 0.4, 0.25, 0.15, 0.08};
  AddNote(out, 0.00, 0.13, 784, brass, 0.015, 0.05);       // G5
  AddNote(out, 0.17, 0.13, 659, brass, 0.015, 0.05);       // E5
  AddNote(out, 0.34, 0.13, 523, brass, 0.015, 0.05);       // C5
  AddNote(out, 0.51, 0.42, 392, brass, 0.02, 0.2, 0.004);  // G4
  FadeOut(out, 0.05);
  return out;
}

// A soft open chord, neither bright nor sad, swelling in and fading: a draw.
std::vector<double> OpenChord() {
  std::vector<double> out(SamplesFor(1.1));
  const std::vector<double> soft{1.0, 0.15, 0.05};
  for (double frequency : {261.6, 392.0, 587.3}) {  // C4, G4, D5
    AddNote(out, 0.0, 0.6, frequency, soft, 0.12, 0.45);
    AddNote(out, 0.0, 0.6, frequency * 1.003, soft, 0.12, 0.45);  // a slight chorus
  }
  FadeOut(out, 0.08);
  return out;
}

}  // namespace

std::vector<Sound> GameSounds() {
  return {{"Captura.wav", Knock(), 0.8},
          {"Bell.wav", Bell(), 0.6},
          {"Cheque.wav", Alert(), 0.35},
          {"mate.wav", Fanfare(), 0.5},
          {"Empate.wav", OpenChord(), 0.6}};
}

}  // namespace sound
