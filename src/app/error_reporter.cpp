#include "app/error_reporter.h"

#include "app/config.h"
#include "base/value.h"
#include "platform/device.h"
#include "platform/http.h"

namespace vemora {
namespace {

/// A broken installation must not flood the service.
constexpr std::size_t maxReportsPerRun = 20;

}  // namespace

void ErrorReporter::log(std::string_view message) {
    platform_.log.log(message);
}

void ErrorReporter::error(std::string_view message) {
    platform_.log.error(message);
    if (config_.errorReportUrl.empty() || reported_.size() == maxReportsPerRun) return;
    if (!reported_.emplace(message).second) return;

    const DeviceInfo& device = platform_.device.info();
    const Value report = Value::object({
        {"message", message},
        {"clientVersion", config_.client_config.clientVersion},
        {"platform", device.platform},
        {"osVersion", device.osVersion},
        {"model", device.model},
    });
    calls_ += platform_.http.request({.url = config_.errorReportUrl,
                                      .method = "POST",
                                      .headers = {{"Content-Type", "application/json"}},
                                      .body = report.dumpAscii()},
                                     [](const HttpResponse&) {});
}

}  // namespace vemora
