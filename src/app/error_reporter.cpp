/*
 * Passes log lines on to the platform's log unchanged, and gives unhandled errors a path of their
 * own: blot out the secrets, log, then post to the configured address at most once.
 */
#include "app/error_reporter.h"

#include "app/config.h"
#include "app/secret_forms.h"
#include "base/value.h"
#include "platform/device.h"
#include "platform/http.h"

namespace vemora {
namespace {

constexpr std::string_view blot = "***";

}  // namespace

void ErrorReporter::log(std::string_view message) {
    platform_.log.log(message);
}

void ErrorReporter::error(std::string_view message) {
    platform_.log.error(message);
}

void ErrorReporter::reportUnhandled(std::string_view message, std::string_view stackTrace, const DeviceInfo& device,
                                    const std::vector<std::string>& secrets, std::string_view sessionId) {
    const auto clean = [&](std::string_view text) {
        // Applied to the message before it is logged as well as posted, so the local log gets the
        // blotted text too.
        return withoutNumber(withoutSecrets(text, secrets, blot), sessionId, blot);
    };
    const std::string errorMessage = clean(message);
    platform_.log.error("Unhandled error: " + errorMessage);
    // The order matters: without an address the flag stays unset. With one, std::exchange sets it
    // before the request goes out, so a failed post is not repeated and an error raised meanwhile
    // is only logged.
    if (config_.errorReportUrl.empty() || std::exchange(isReported_, true)) return;

    const Value report = Value::object({
        {"errorMessage", errorMessage},
        {"stackTrace", clean(stackTrace)},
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
