#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/value.h"
#include "net/wire/game_codes.h"

namespace vemora::net {

/// A request that can move money: a code, or `{code, type}` for a code that carries other actions too, and a field
/// that tells it apart where the type alone does not.
struct MoneyMove {
    RequestCode code;
    std::optional<int> type;
    std::string_view field;

    bool matches(RequestCode sent, const Value& payload) const {
        if (sent != code) return false;
        if (type && payload["type"].toInteger() != *type) return false;
        return field.empty() || payload.contains(field);
    }
};

/// Every request that can move money. Its answer, or the knowledge that none will come, is what the balance on show
/// waits for.
inline constexpr std::array moneyMoves{
    MoneyMove{RequestCode::CARD_TOPUP},
    MoneyMove{RequestCode::TRANSFER_GOLD},
    MoneyMove{RequestCode::GOLD_TO_KOIN},
    MoneyMove{RequestCode::CASH_OUT},
    MoneyMove{RequestCode::GIFT_CODE},
    MoneyMove{RequestCode::IAP_TOPUP},
    MoneyMove{RequestCode::CLAIM_REWARD},
    MoneyMove{RequestCode::GET_DAILY_BONUS},
    MoneyMove{RequestCode::GET_ACHIEVEMENT_BONUS},
    // A link of the account is rewarded.
    MoneyMove{RequestCode::LINK_ACC},
    MoneyMove{RequestCode::LINK_FB},
    // A card game's start of a match is the same action, without the machine's stake.
    MoneyMove{RequestCode::UPDATE_PEERS, static_cast<int>(RoomAction::START_MATCH), "deal"},
    MoneyMove{RequestCode::MINI_POKER, static_cast<int>(MiniGameAction::START_MATCH)},
    MoneyMove{RequestCode::LUCKY_SPIN, static_cast<int>(MiniGameAction::START_MATCH)},
    MoneyMove{RequestCode::TAI_XIU, static_cast<int>(TaiXiuAction::ADD_BET)},
    // Pays the stakes back. A table's stakes are not here: the table's own notices and the end of its match tell them.
    MoneyMove{RequestCode::TAI_XIU, static_cast<int>(TaiXiuAction::CLEAR_BET)},
};

inline bool movesMoney(RequestCode code, const Value& payload) {
    for (const MoneyMove& move : moneyMoves) {
        if (move.matches(code, payload)) return true;
    }
    return false;
}

}  // namespace vemora::net
