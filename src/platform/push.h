#pragma once

namespace vemora {

/// The system's push notifications, which it shows by itself.
class Push {
public:
    virtual ~Push() = default;

    virtual void registerForNotifications() = 0;
};

}  // namespace vemora
