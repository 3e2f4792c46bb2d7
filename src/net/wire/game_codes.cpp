/*
 * Answers three questions from one constant table: a game's name, the game behind a lobby name,
 * and whether a game knows a notification code. A GameKey is used directly as the row index, so a
 * row out of step with the enum would give one game the name and codes of another. Each row holds
 * its codes as a 64-bit mask, which makes the membership test a single shift.
 */
#include "net/wire/game_codes.h"

#include <array>
#include <initializer_list>

namespace vemora::net {
namespace {

using enum GameNotifyTypesCode;

/// One bit for each notification code; all of them lie below 64.
using CodeSet = std::uint64_t;

// END_MATCH (10) and SUBMIT_TURN (11) together give 0xC00; a repeated code changes nothing.
constexpr CodeSet setOf(std::initializer_list<GameNotifyTypesCode> codes) {
    CodeSet set = 0;
    for (const auto code : codes) set |= CodeSet{1} << static_cast<int>(code);
    return set;
}

struct Game {
    std::string_view name;
    CodeSet notifications;
};

// In the order of GameKey.
constexpr std::array<Game, 11> games{{
    {"BACAY", setOf({END_MATCH, SUBMIT_TURN, PASS_TURN, SET_TURN, NOTIFY_USER_SET_BET})},
    {"BACAY_GA", setOf({END_MATCH, SUBMIT_TURN, PASS_TURN, SET_TURN, NOTIFY_USER_SET_BET, NOTIFY_ON_CHICKEN_BET})},
    {"BAUCUA", setOf({START_MATCH, END_MATCH, ROOM_STATE_CHANGED, NOTIFY_USER_SET_BET, NOTIFY_USER_CLEAR_BET})},
    {"LIENG", setOf({END_MATCH, SET_TURN, NOTIFY_ON_CHICKEN_BET, USER_RAISE, USER_CALL, USER_FOLD, CALCULATE_POT})},
    {"MAUBINH", setOf({END_MATCH, USER_SUBMIT_SUITE, NOTIFY_CANCEL_SUBMIT_SUITE, NOTIFY_COMPARE_CHI})},
    {"PHOM", setOf({END_MATCH, SUBMIT_TURN, SET_TURN, WHITE_WIN, USER_GET_CARD, USER_TAKE_CARD, ATTACH_CARD_TO_SUITE,
                    USER_SUBMIT_SUITE, CARDS_CHANGE, CANCEL_KEY_TURN, SHOW_HAND, SET_SUBMIT_SUITE, SET_KEY_TURN, U_K})},
    {"SAM", setOf({END_MATCH, SUBMIT_TURN, PASS_TURN, SET_TURN, WHITE_WIN, REQUEST_TURN, CANCEL_TURN, RED_ALERT})},
    {"SLOT", setOf({})},
    {"TLMN", setOf({END_MATCH, SUBMIT_TURN, PASS_TURN, SET_TURN, WHITE_WIN})},
    {"TLMNDL", setOf({END_MATCH, SUBMIT_TURN, PASS_TURN, SET_TURN, WHITE_WIN, DUT_3_BICH, THOI_3_BICH})},
    {"XOCDIA", setOf({START_MATCH, END_MATCH, ROOM_STATE_CHANGED, NOTIFY_USER_SET_BET, NOTIFY_USER_CLEAR_BET})},
}};

}  // namespace

std::string_view nameOf(GameKey game) {
    return games[static_cast<std::size_t>(game)].name;
}

std::optional<GameKey> gameKeyOf(std::string_view lobbyName) {
    // The solo lobbies have no row of their own, so they are matched before the search. The search
    // compares whole names, so "TLMN" does not stop at "TLMNDL", and an unknown name gives
    // nothing.
    if (lobbyName == "TLMNDL_SOLO") return GameKey::TLMNDL;
    if (lobbyName == "SAM_SOLO") return GameKey::SAM;
    if (lobbyName == "PHOM_SOLO") return GameKey::PHOM;
    for (std::size_t index = 0; index < games.size(); ++index) {
        if (games[index].name == lobbyName) return static_cast<GameKey>(index);
    }
    return std::nullopt;
}

bool isGameNotification(GameKey game, std::uint8_t code) {
    // The bound comes first because shifting a 64-bit value by 64 or more is undefined. For SAM,
    // code 22 moves the WHITE_WIN bit down to bit 0 and gives true; SLOT's empty set gives false
    // for every code.
    return code < 64 && (games[static_cast<std::size_t>(game)].notifications >> code & 1) != 0;
}

}  // namespace vemora::net
