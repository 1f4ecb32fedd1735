// Synthesizes the game's five wave files into a folder; the output depends on nothing but
// this code, so running it again gives the same files.
//
//   zarquel_sound <sounds-dir>

#include "Sounds.h"
#include "Wave.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <sounds-dir>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    for (const sound::Sound& s : sound::gameSounds()) {
        const std::string path = folder + "/" + s.fileName;
        if (!sound::writeWave(path, s.samples, s.peak)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
