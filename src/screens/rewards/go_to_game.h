#pragma once

#include <optional>

#include "net/zones.h"
#include "screens/shared/zone_entry.h"

namespace vemora {
class FramedScreen;
}

namespace vemora::rewards {

/// The road from a goal's "Đi đến" to the table chooser of its game. A member of the screen that offers it.
class GoToGame {
public:
    GoToGame(App& app, FramedScreen& host);

    /// A zone that the lobby does not know stands for any: one is drawn at random.
    void operator()(int zoneId);

private:
    void gameSubscribed(net::ResultCode result);
    void openChooser(const TableChooserParams& params);

    App& app_;
    FramedScreen& host_;
    ZoneEntry entry_;
    std::optional<net::ZoneRecord> target_;
};

}  // namespace vemora::rewards
