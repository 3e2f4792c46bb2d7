#pragma once

#include <functional>
#include <string>

#include "screens/routes.h"

namespace vemora {

class App;
class Node;

/// The road from a subscribed game to its table chooser: JOIN_LOBBY, then SUBSCRIBE_LOBBY. It listens while `host`
/// is live and must live as long: make it a member of the screen.
class ZoneEntry {
public:
    struct Hooks {
        std::function<void()> showLoading;
        std::function<void()> hideLoading;
        /// The screen plays its exit and goes to the chooser with these. The wait overlay is still up.
        std::function<void(const TableChooserParams&)> onEntered;
        /// Optional: the server called the join a bad request.
        std::function<void()> onBadRequest;
    };

    ZoneEntry(Node& host, App& app, Hooks hooks);
    ZoneEntry(const ZoneEntry&) = delete;

    /// Sends JOIN_LOBBY. Whether the wait overlay is up meanwhile is the caller's choice.
    void join(int zoneId, std::string lobbyName);

private:
    App& app_;
    Hooks hooks_;
    std::optional<int> zoneId_;
    std::string lobbyName_;
};

}  // namespace vemora
