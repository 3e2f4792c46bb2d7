// Writes every sound effect as <folder>/<name>.wav.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "sound/effects.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vemora-synth <existing folder>\n";
        return 2;
    }
    for (const auto& [name, track] : vemora::art::composeEffects()) {
        const auto path = std::filesystem::path(argv[1]) / (name + ".wav");
        std::ofstream file(path, std::ios::binary);
        if (!(file << track.wav() << std::flush)) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
    }
}
