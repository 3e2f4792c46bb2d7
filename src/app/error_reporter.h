#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/scope.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vemora {

struct Config;
struct DeviceInfo;

/// The app's log. It passes everything on, and where an address is configured also posts an unhandled error there.
class ErrorReporter final : public Log {
public:
    ErrorReporter(const Platform& platform, const Config& config) : platform_(platform), config_(config) {}

    void log(std::string_view message) override;
    void error(std::string_view message) override;

    /// Logs the error and posts {errorMessage, stackTrace, deviceMetaData}, once a run. Each of `secrets` is blotted
    /// out of the texts first, in every form that it may take there, and so is the number `sessionId` where it stands
    /// as a whole value. `stackTrace` is empty where the system gives none.
    void reportUnhandled(std::string_view message, std::string_view stackTrace, const DeviceInfo& device,
                         const std::vector<std::string>& secrets, std::string_view sessionId);

private:
    Platform platform_;
    const Config& config_;
    bool isReported_ = false;
    Scope calls_;
};

}  // namespace vemora
