#pragma once

#include "art/press/catalogue.h"

namespace vemora::art {

struct PressOptions {
    /// The data folder; nothing is written there if empty.
    std::string output;
    /// The folder for contact sheets; none are made if empty.
    std::string gallery;
    /// Only paths that contain this text are made.
    std::string only;
};

/// Paints and writes the catalogue on every core. Throws if anything could not be made.
void print(const Catalogue& catalogue, const PressOptions& options);

}  // namespace vemora::art
