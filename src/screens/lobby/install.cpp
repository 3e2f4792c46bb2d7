/*
 * Connects the lobby's screens to their routes and supplies the services that other code asks the
 * app for.
 */
#include "screens/install.h"

#include "engine/scenes.h"
#include "screens/lobby/announcement_overlay.h"
#include "screens/lobby/category_lobby.h"
#include "screens/lobby/chooser/table_chooser.h"
#include "screens/lobby/live_lobby.h"
#include "screens/lobby/services/global_chat_room.h"
#include "screens/lobby/services/headline_ticker.h"
#include "screens/lobby/services/mini_game_launcher.h"
#include "screens/lobby/services/notice_popups.h"
#include "screens/lobby/sub_lobby.h"

namespace vemora::lobby {

void install(App& app) {
    app.scenes.add<LiveLobby>(routes::main_game, app);
    app.scenes.add<CategoryLobby>(routes::list_game, app);
    app.scenes.add<SubLobby>(routes::main_game_bak, app);
    app.scenes.add<TableChooser>(routes::table_chooser_cashout, app);
    app.scenes.add<AnnouncementOverlay>(routes::lobby_annoucement, app);

    // Each service is registered with two types, and the lobby looks it up by either: LobbyScreen
    // asks app_.state for Headlines to show or remove a message, and for HeadlineTicker to see
    // whether there are any.
    app.provide<Headlines, HeadlineTicker>();
    app.provide<GlobalChat, GlobalChatRoom>();
    app.provide<ServerNotices, NoticePopups>();
    app.provide<Launcher, MiniGameLauncher>();
}

}  // namespace vemora::lobby
