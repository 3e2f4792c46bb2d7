#pragma once

#include <string_view>

#include "base/value.h"

namespace vemora {

class Driver;

/// Runs one line of vemora-drive's language, such as "tap-text OK". The answer holds `ok`, and `error` when not.
Value runCommand(Driver& driver, std::string_view line);

/// A line for each command.
std::string commandHelp();

}  // namespace vemora
