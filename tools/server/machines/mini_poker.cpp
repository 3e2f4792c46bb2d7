/*
 * Deals five cards for a bet and pays by the name of the hand. roomOf accepts the fixed bets of
 * the chosen currency; play deals, finds the prize by name in the pay table, settles the jackpot,
 * credits the win and logs it. The names returned by nameOfHand are the link between the rules and
 * the table, so both sides must spell them alike.
 */
#include "rules/mau_binh.h"
#include "server/core/pay_tables.h"
#include "server/machines/machines.h"
#include "server/machines/mini_rooms.h"

namespace vemora::server {
namespace {

constexpr int handSize = 5;
constexpr Money jackpotStakes = 5000;

/// The hand's name in the pay table; empty for one that wins nothing.
std::string_view nameOfHand(Cards hand) {
    using enum rules::ChiType;
    // A hand that typeOfChi gives no type for counts as MAU_THAU and wins nothing. Variants that
    // the rules tell apart, such as the three kinds of straight, share one name and so one prize.
    switch (rules::MAUBINH_rule::typeOfChi(hand).value_or(MAU_THAU)) {
        case THUNG_PHA_SANH_THUONG: return "royalFlush";
        case THUNG_PHA_SANH:
        case THUNG_PHA_SANH_HA: return "straightFlush";
        case TU_QUY:
        case TU_QUY_A: return "fourOfAKind";
        case CU_LU: return "fullHouse";
        case THUNG: return "flush";
        case SANH:
        case SANH_HA:
        case SANH_THUONG: return "straight";
        case SAM_CO: return "threeOfAKind";
        case THU: return "twoPairs";
        // Reads just the first card, so the pair has to stand at the front of the hand by now. A
        // pair of tens gets the empty name, a pair of jacks or aces the paying one.
        case DOI: return hand[0].card == CardValue::ace || hand[0].card >= CardValue::jack ? "jacksOrBetter" : "";
        case MAU_THAU: break;
    }
    return "";
}

/// Null for a hand that wins nothing.
Value prizeFor(const Cards& hand) {
    const std::string_view name = nameOfHand(hand);
    // The first entry with the name wins; a name that the table lacks falls through to null.
    for (const Value& prize : payTables()["miniPoker"]["hands"].items()) {
        if (textOf(prize, "hand") == name) return prize;
    }
    return {};
}

class MiniPoker : public MiniRooms {
public:
    explicit MiniPoker(Server& server) : MiniRooms(server, RequestCode::MINI_POKER, "miniPoker") {}

private:
    std::optional<MiniRoom> roomOf(const Request& request) const override {
        const ChipType currency = currencyOf(request.number("chipType"));
        const Money lowest = currency == ChipType::gold ? 100 : 1000;
        // Gold allows bets of 100, 1000 and 10000, the other currency 1000, 10000 and 100000. The
        // jackpot amount grows with the bet: 100 * 5000 = 500000.
        for (const Money bet : {lowest, 10 * lowest, 100 * lowest}) {
            if (bet == request.number("bet")) return MiniRoom{currency, bet, bet * jackpotStakes};
        }
        // Any other bet has no room.
        return std::nullopt;
    }

    Value play(Account& player, const MiniRoom& room) override {
        const Cards hand = server_.dealer.deal(1, handSize).hands.front();
        const Value prize = prizeFor(hand);
        const bool isWinJackpot = prize.contains("jackpot");
        // The jackpot comes on top of the regular prize. moveJackpot is called whether or not the
        // hand wins, with the flag telling which.
        const Money win = room.bet * numberOf(prize, "pays") + moveJackpot(player, room, isWinJackpot);
        // Has to precede the answer, whose "chips" is the balance with the win in it.
        server_.credit(player, room.currency, win);
        log_.addSpin(player, Value::object({{"bet", room.bet}, {"sub", room.currency}, {"add", win}}));
        return Value::object({{"cards", toValue(hand)},
                              {"winChips", win},
                              {"betChips", room.bet},
                              {"isWinJackpot", isWinJackpot},
                              {"chips", player.balance(room.currency)}});
    }
};

}  // namespace

void addMiniPoker(Server& server) {
    server.add<MiniPoker>();
}

}  // namespace vemora::server
