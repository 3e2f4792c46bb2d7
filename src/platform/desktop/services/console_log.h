#pragma once

#include <memory>

#include "platform/log.h"

namespace spdlog {
class logger;
}

namespace vemora {

/// Writes to standard error.
class ConsoleLog final : public Log {
public:
    /// Without `isLog`, only errors are written.
    explicit ConsoleLog(bool isLog);

    void log(std::string_view message) override;
    void error(std::string_view message) override;

private:
    std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace vemora
