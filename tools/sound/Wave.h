#pragma once

#include <string>
#include <vector>

namespace sound {

inline constexpr int kSampleRate = 22050;

// Scales the samples so the loudest one sits at `peak` of full scale (below 1, so nothing
// clips) and writes them as a 16-bit mono PCM wave file. Returns false when the file
// cannot be written.
bool WriteWave(const std::string& path, std::vector<double> samples, double peak);

}  // namespace sound
