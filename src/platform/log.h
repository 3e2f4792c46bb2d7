#pragma once

#include <string_view>

namespace vemora {

/// Never hand it a password, token, key or card PIN.
class Log {
public:
    virtual ~Log() = default;

    /// Written only while logging is switched on.
    virtual void log(std::string_view message) = 0;
    /// A fault of the installation or the program, such as a missing picture. Always written; fails a test.
    virtual void error(std::string_view message) = 0;
};

}  // namespace vemora
