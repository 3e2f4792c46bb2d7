#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/scope.h"

namespace vemora {

/// What an answer's body may hold unless its request says otherwise.
inline constexpr std::int64_t mostBodyBytes = 16 << 20;
inline constexpr std::int64_t mostDownloadBytes = 256 << 20;

struct HttpRequest {
    std::string url;  ///< Only http and https.
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The whole time of a request; for a download, the time within which some byte must come.
    int timeoutSeconds = 30;
    /// When set, the body goes to this file, which appears only after a complete answer with a success status.
    std::filesystem::path downloadTo;
    /// The whole time of a download, however it trickles: a prize pack of 2 MB comes within it at 4 KB a second.
    int deadlineSeconds = 600;
    /// `total` is 0 while unknown.
    std::function<void(std::int64_t received, std::int64_t total)> onProgress;
    /// A body longer than this fails the request, and nothing of it is kept; 0 for the default of its kind.
    std::int64_t mostBytes = 0;

    std::int64_t bodyLimit() const {
        if (mostBytes > 0) return mostBytes;
        return downloadTo.empty() ? mostBodyBytes : mostDownloadBytes;
    }
};

struct HttpResponse {
    int status = 0;  ///< 0 when no complete answer came.
    std::string body;

    bool isNetworkError() const { return status == 0; }
    bool isSuccess() const { return status >= 200 && status < 300; }
};

class Http {
public:
    virtual ~Http() = default;

    /// `onDone` runs once, from a later poll(), unless the subscription has ended.
    virtual Subscription request(HttpRequest request, std::function<void(const HttpResponse&)> onDone) = 0;
    /// Called once a frame; never blocks.
    virtual void poll() = 0;
};

}  // namespace vemora
