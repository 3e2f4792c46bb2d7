#pragma once

#include <set>
#include <string>

#include "base/scope.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vemora {

struct Config;

/// The app's log. It passes everything on, and where an address is configured also posts each new error there.
class ErrorReporter final : public Log {
public:
    ErrorReporter(const Platform& platform, const Config& config) : platform_(platform), config_(config) {}

    void log(std::string_view message) override;
    void error(std::string_view message) override;

private:
    Platform platform_;
    const Config& config_;
    std::set<std::string> reported_;
    Scope calls_;
};

}  // namespace vemora
