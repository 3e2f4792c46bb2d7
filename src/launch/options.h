#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "app/config.h"
#include "base/geometry.h"
#include "platform/desktop/desktop_files.h"

namespace vemora {

/// How the client is to run: the shipped configuration, then the --config file, then the other options.
struct LaunchOptions {
    Config config;
    std::optional<Folders> folders;  ///< Only with --data-dir.
    std::optional<Size> window;      ///< Only with --size; otherwise the screen has its say.
};

struct Program {
    std::string name;
    std::string description;
    std::string footer;
};

/// Or the program's exit code, once help, the version or a complaint has been written.
std::variant<LaunchOptions, int> readOptions(const Program& program, int argc, const char* const* argv,
                                             std::ostream& out, std::ostream& errors);

}  // namespace vemora
