#pragma once

#include <cstdint>
#include <string>

namespace vemora::net {

struct VeltConfig {
    std::string velt_host = "127.0.0.1";
    std::uint16_t velt_port = 8888;
    std::string httpRequest;  ///< The base address of the HTTP API, ending in "/".
    std::string apiKey;
    std::string secretKey;
    std::string apiSecret;                   ///< Of the HTTP API.
    bool trace = false;                      ///< Logs the header of every frame received.
    int pendingKeepAliveIntervalsLimit = 2;  ///< Unanswered keep-alives that are tolerated.
    int recoveryInterval = 15;               ///< Recovery attempts that are tolerated.
};

}  // namespace vemora::net
