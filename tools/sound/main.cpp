// Synthesizes the game's five wave files into a folder; the output depends on nothing but
// this code, so running it again gives the same files.
//
//   zarquel_sound <sounds-dir>

#include <cstdio>

#include "Sounds.h"
#include "Wave.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <sounds-dir>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  bool ok = true;
  for (const sound::Sound& s : sound::GameSounds()) {
    const std::string path = folder + "/" + s.FileName;
    if (!sound::WriteWave(path, s.Samples, s.Peak)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
