#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/route.h"

namespace vemora {

namespace net {
struct SystemMessageRecord;  // net/account.h
}

struct TableChooserParams;  // screens/table_params.h
struct TableSceneParams;    // screens/table_params.h

struct SubLobbyParams {
    std::optional<std::string> lobby;  ///< The family to show: "TLMNDL", "SAM" or "PHOM".
};

struct ComposeParams {
    std::optional<std::int64_t> friendId;
};

/// Every scene and overlay. No screen carries its opener's parameters around: `gotoScene(scenes.previous())` has them.
namespace routes {

inline constexpr Route<> splash{"splash_screen"};

// account
inline constexpr Route<> login{"screen.user.login"};
inline constexpr Route<> loading_screen{"screen.user.loading_screen"};
inline constexpr Route<> forgot_password{"screen.user.forgot_password"};
inline constexpr Route<> change_pass{"screen.user.change_pass"};
inline constexpr Route<> update{"screen.user.update"};
inline constexpr Route<> usercp{"screen.user.usercp"};
inline constexpr Route<> annoucement{"screen.user.annoucement"};
inline constexpr Route<net::SystemMessageRecord> annoucement_detail{"screen.user.annoucement_detail"};
inline constexpr Route<> setting{"screen.user.setting"};
inline constexpr Route<> feedback{"screen.user.feedback"};

// lobby
inline constexpr Route<> main_game{"screen.game.main_game"};
inline constexpr Route<> list_game{"screen.game.list_game"};
inline constexpr Route<SubLobbyParams> main_game_bak{"screen.game.main_game_bak"};
inline constexpr Route<TableChooserParams> table_chooser_cashout{"screen.game.table_chooser_cashout"};
inline constexpr Route<> lobby_annoucement{"screen.game.annoucement"};

// table and slot
inline constexpr Route<TableSceneParams> ingame{"screen.game.ingame"};
inline constexpr Route<TableSceneParams> ingame2{"screen.game.ingame2"};
inline constexpr Route<> room_properties{"screen.game.room_properties"};  ///< No scene answers to it.

// payment
inline constexpr Route<> topup_new{"screen.payment.topup_new"};
inline constexpr Route<> topup_iap{"screen.payment.topup_iap"};
inline constexpr Route<> cashout{"screen.payment.cashout"};

// rewards
inline constexpr Route<> free_chip_v2{"screen.freechip.free_chip_v2"};
inline constexpr Route<> daily_login{"screen.social.daily_login"};
inline constexpr Route<> daily_quest{"screen.social.daily_quest"};
inline constexpr Route<> achievement{"screen.ranking.achievement"};
inline constexpr Route<> gift_code{"screen.social.gift_code"};

// social
inline constexpr Route<> friends{"screen.friend.friend"};
inline constexpr Route<> message{"screen.friend.message"};
inline constexpr Route<ComposeParams> send_mess{"screen.friend.send_mess"};

// ranking
inline constexpr Route<> top_player{"screen.ranking.top_player"};

/// The live lobby, the category lobby and the table chooser: the scenes that others ask to refresh themselves.
constexpr bool isMainLobbyScreen(std::string_view name) {
    return name == main_game.name || name == list_game.name || name == table_chooser_cashout.name;
}

/// Those three and the sub-lobby.
constexpr bool isLobbyScreen(std::string_view name) {
    return isMainLobbyScreen(name) || name == main_game_bak.name;
}

}  // namespace routes
}  // namespace vemora
