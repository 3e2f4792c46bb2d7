#pragma once

#include <curl/curl.h>

#include <map>
#include <optional>
#include <string>

namespace vemora {

/// Stands between the HTTP client and libcurl's curl_easy_setopt in this program: notes the protocols that are allowed,
/// and refuses an option as an older libcurl would.
struct CurlOptions {
    static CurlOptions& shared();

    std::optional<CURLoption> refused;
    std::map<CURLoption, std::string> texts;
};

}  // namespace vemora
