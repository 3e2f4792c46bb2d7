#pragma once

#include <string>

namespace vemora {

struct DeviceInfo {
    std::string platform;
    std::string osVersion;
    std::string model;
    std::string deviceId;  ///< Random, and the same from run to run.
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& info() const = 0;
    /// Hands an http, https or sms address to its handler. False for any other scheme, or without a handler.
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace vemora
