#pragma once

#include <string>
#include <vector>

namespace sound {

struct Sound {
  std::string FileName;         // the name the program plays it by
  std::vector<double> Samples;  // at kSampleRate, not yet scaled
  double Peak;                  // loudest sample as a share of full scale: evens out loudness
};

// The five sounds of the game, each under about a second and clearly unlike the others:
// a wooden knock for a capture, a soft bell for a promotion, a two-tone alert for check,
// a small descending fanfare for mate and a calm open chord for a draw.
std::vector<Sound> GameSounds();

}  // namespace sound
