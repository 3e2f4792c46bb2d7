#pragma once

#include "app/services/lobby_services.h"
#include "base/scope.h"

namespace vemora {
class App;
}

namespace vemora::lobby {

/// Tells the player, in whatever scene, of a changed balance and of the server's free messages.
class NoticePopups final : public ServerNotices {
public:
    explicit NoticePopups(App& app) : app_(app) {}

    void startListening() override;
    void stopListening() override { listeners_.clear(); }

private:
    App& app_;
    Scope listeners_;
};

}  // namespace vemora::lobby
