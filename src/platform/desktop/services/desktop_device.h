#pragma once

#include "platform/device.h"

namespace vemora {

class Files;

class DesktopDevice final : public Device {
public:
    /// The device id is kept in the documents folder.
    explicit DesktopDevice(Files& files);

    const DeviceInfo& info() const override { return info_; }
    bool openUrl(const std::string& url) override;

private:
    DeviceInfo info_;
};

}  // namespace vemora
