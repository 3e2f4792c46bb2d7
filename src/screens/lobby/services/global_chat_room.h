#pragma once

#include <cstdint>
#include <string>

#include "app/services/lobby_services.h"
#include "base/weak.h"

namespace vemora {
class App;
class ChatPanel;
namespace net {
struct GlobalChatRecord;
}
}  // namespace vemora

namespace vemora::lobby {

/// The one chat room of all players. Its panel floats above every scene but the tables, where nothing is received.
class GlobalChatRoom final : public GlobalChat {
public:
    explicit GlobalChatRoom(App& app) : app_(app) {}

    /// Builds a new, empty panel and starts to listen.
    void initChatPopup();
    void remove() override;

private:
    void onGlobalChatNotification(const net::GlobalChatRecord& line);
    bool sendGlobalChat(const std::string& text);
    bool isAtTable() const;

    App& app_;
    Weak<ChatPanel> globalChatGroup_;
    std::int64_t lastSendTime_ = 0;  // Of the last line from anybody: the brake holds for the whole room.
};

}  // namespace vemora::lobby
