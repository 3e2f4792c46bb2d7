#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "app/services/lobby_services.h"
#include "base/color.h"
#include "base/weak.h"
#include "engine/screen_area.h"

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
    struct Line {
        std::string sender, message;
        Color color;
    };

    /// A panel for the screen as it is now, with the lines shown so far.
    void buildPanel();
    /// The scene on show was laid out for another shape of the window than the panel.
    bool isLaidOutAnew() const;
    void onGlobalChatNotification(const net::GlobalChatRecord& line);
    bool sendGlobalChat(const std::string& text);
    bool isAtTable() const;

    App& app_;
    Weak<ChatPanel> globalChatGroup_;
    std::int64_t lastSendTime_ = 0;  // Of the last line from anybody: the brake holds for the whole room.
    std::deque<Line> lines_;         // What the panel shows, for one laid out anew.
    ScreenArea laidOutFor_{};
    bool hasEnded_ = false;  // The login has been on show since the panel was built.
};

}  // namespace vemora::lobby
