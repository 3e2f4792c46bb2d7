/*
 * Adds the chat panel to the table and ties it to the network: typed text goes out as a request
 * for this room, and lines that come in reach the panel and the speaker's seat through showLine.
 */
#include "screens/table/chat.h"

#include "screens/shared/chat_panel.h"
#include "screens/table/table.h"

namespace vemora::table {
namespace {

constexpr int textChat = 1;

}  // namespace

void initChatScreen(Table& ingame) {
    const auto sendChat = [&ingame](const std::string& text) {
        ingame.request().chat(ingame.tableDetails.id, text);
        return true;
    };
    auto& panel =
        ingame.mainGroup.add<ChatPanel>(ingame.app, {.onSend = sendChat, .buttonY = ingame.btnChat().centre().y});
    ingame.seats.openPanel = [&panel] { return panel.isOpen() ? std::optional(panel.openBox()) : std::nullopt; };

    const auto showLine = [&ingame, &panel](const net::RoomChatRecord& line) {
        const App& app = ingame.app;
        panel.addLine(line.userName, line.message,
                      line.userId == app.player.userId ? app.theme.warningColor : app.theme.mainTextColor);
        // A speaker without a seat still gets a line in the panel.
        if (Seat* seat = ingame.seats.of(line.userId)) seat->initChat(line.message);
    };
    ingame.listen(net::onChatRoomDone, [&ingame](ResultCode) { ingame.destroyLoadingFade(); });
    ingame.listen(net::onChatNotification, showLine);
    ingame.listen(net::onNewChatNotification, [&ingame, showLine](const net::RoomChatRecord& line) {
        // Any other type is played from its pack at the speaker's seat and leaves no line in the
        // panel.
        if (line.type == textChat) return showLine(line);
        if (Seat* seat = ingame.seats.of(line.userId)) seat->initEmoChat(line.pack, line.message);
    });
}

}  // namespace vemora::table
