#include "app/error_reporter.h"

#include <algorithm>

#include "app/config.h"
#include "base/value.h"
#include "platform/device.h"
#include "platform/http.h"

namespace vemora {
namespace {

constexpr std::string_view blot = "***";

std::string withoutSecrets(std::string_view text, const std::vector<std::string>& secrets) {
    std::string clean(text);
    for (const std::string& secret : secrets) {
        for (auto at = clean.find(secret); at != std::string::npos; at = clean.find(secret, at + blot.size())) {
            clean.replace(at, secret.size(), blot);
        }
    }
    return clean;
}

}  // namespace

void ErrorReporter::log(std::string_view message) {
    platform_.log.log(message);
}

void ErrorReporter::error(std::string_view message) {
    platform_.log.error(message);
}

void ErrorReporter::reportUnhandled(std::string_view message, std::string_view stackTrace, const DeviceInfo& device,
                                    std::vector<std::string> secrets) {
    std::erase(secrets, "");
    // The longest first, so that no part of a secret that holds another is left.
    std::ranges::sort(secrets, std::ranges::greater{}, &std::string::size);
    const std::string errorMessage = withoutSecrets(message, secrets);
    platform_.log.error("Unhandled error: " + errorMessage);
    if (config_.errorReportUrl.empty() || std::exchange(isReported_, true)) return;

    const Value report = Value::object({
        {"errorMessage", errorMessage},
        {"stackTrace", withoutSecrets(stackTrace, secrets)},
        {"deviceMetaData", Value::object({{"clientVersion", config_.client_config.clientVersion},
                                          {"platform", device.platform},
                                          {"osVersion", device.osVersion},
                                          {"model", device.model}})},
    });
    calls_ += platform_.http.request({.url = config_.errorReportUrl,
                                      .method = "POST",
                                      .headers = {{"Content-Type", "application/json"}},
                                      .body = report.dumpAscii()},
                                     [](const HttpResponse&) {});
}

}  // namespace vemora
