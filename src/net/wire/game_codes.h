#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "net/wire/codes.h"

namespace vemora::net {

enum class GameKey { BACAY, BACAY_GA, BAUCUA, LIENG, MAUBINH, PHOM, SAM, SLOT, TLMN, TLMNDL, XOCDIA };

std::string_view nameOf(GameKey game);
/// The game that a lobby name stands for; the one-against-one lobbies ("SAM_SOLO") play their base game.
std::optional<GameKey> gameKeyOf(std::string_view lobbyName);

/// The games' own notifications. Each game knows some of them: see isGameNotification.
enum class GameNotifyTypesCode : std::uint8_t {
    START_MATCH = 6,
    END_MATCH = 10,
    SUBMIT_TURN = 11,
    PASS_TURN = 12,
    SET_TURN = 13,
    ROOM_STATE_CHANGED = 14,
    WHITE_WIN = 22,
    REQUEST_TURN = 26,
    CANCEL_TURN = 27,
    RED_ALERT = 28,
    USER_GET_CARD = 29,
    USER_TAKE_CARD = 30,
    ATTACH_CARD_TO_SUITE = 31,
    USER_SUBMIT_SUITE = 32,
    CARDS_CHANGE = 33,
    CANCEL_KEY_TURN = 34,
    SHOW_HAND = 35,
    SET_SUBMIT_SUITE = 36,
    SET_KEY_TURN = 37,
    NOTIFY_USER_SET_BET = 38,
    NOTIFY_ON_CHICKEN_BET = 39,
    USER_RAISE = 40,
    USER_CALL = 41,
    USER_FOLD = 42,
    CALCULATE_POT = 43,
    NOTIFY_CANCEL_SUBMIT_SUITE = 44,
    NOTIFY_COMPARE_CHI = 45,
    U_K = 48,
    DUT_3_BICH = 55,
    THOI_3_BICH = 56,
    NOTIFY_USER_CLEAR_BET = 58,
};

/// Whether `code` belongs to `game`, which then takes it even from a common notification of the same number.
bool isGameNotification(GameKey game, std::uint8_t code);

/// The `type` of an in-room action (UPDATE_PEERS): those of every room and those of single games.
enum class GameRequestTypesCode {
    KICK_USER = 200,
    SET_READY = 201,
    START_MATCH = 202,
    PASS_TURN = 203,
    SUBMIT_TURN = 204,
    SET_UNREADY = 205,
    REQUEST_TURN = 206,
    CANCEL_TURN = 207,
    CALL_CARD = 208,
    TAKE_CARD = 209,
    ATTACH_CARD_TO_SUITE = 210,
    SUBMIT_SUITE = 211,
    FINISH_ATTACH_CARD_TO_SUITE = 212,
    FINISH_SUBMIT_SUITE = 213,
    USER_SET_BET = 214,
    USER_RAISE = 215,
    USER_CALL = 216,
    USER_FOLD = 217,
    CANCEL_SUBMIT_SUITE = 218,
    USER_CLEAR_BET = 219,
    GET_PLAYERS_IN_ROOM = 220,
    GET_JACKPOT_HISTORY = 221,
    GET_USER_HISTORY = 222,
};

/// The `type` of a TAI_XIU request.
enum class TaiXiuAction { SUBSCRIBE = 23, ADD_BET = 214, CLEAR_BET = 219, GET_USER_HISTORY = 222, GET_TOP_USERS = 223 };

/// The `type` of a MINI_POKER or LUCKY_SPIN request.
enum class MiniGameAction {
    SUBSCRIBE_ROOM = 23,
    UNSUBSCRIBE_ROOM = 24,
    START_MATCH = 202,
    GET_JACKPOT_HISTORY = 221,
    GET_USER_HISTORY = 222,
};

/// What result codes mean in the answers to some games' actions.
struct GameVeltResponseResultCode {
    static constexpr ResultCode TAKE_CARD_FIRST{20};    ///< PHOM
    static constexpr ResultCode CANNOT_TAKE_CARD{209};  ///< PHOM
    static constexpr ResultCode INVALID_MAX_BET{22};    ///< LIENG
    static constexpr ResultCode ROOM_STARTED{12};       ///< BAUCUA, XOCDIA
    static constexpr ResultCode INVALID_CHIP{15};       ///< BAUCUA, XOCDIA, SLOT
    static constexpr ResultCode INVALID_BET{24};        ///< BAUCUA, XOCDIA
    static constexpr ResultCode MAX_POT{32};            ///< BAUCUA
};

using GameNotifyCode = GameNotifyTypesCode;
using RoomAction = GameRequestTypesCode;
using GameResult = GameVeltResponseResultCode;

}  // namespace vemora::net
