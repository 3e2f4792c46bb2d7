/*
 * Spins an outer and an inner wheel whose weights and prizes come from the "wheel" pay table. The
 * outer one pays gold and may win the jackpot, the inner one pays koin. roomOf gives one fixed
 * room at the table's price, and play draws, credits, logs and answers; it does not charge the
 * price itself.
 */
#include "server/core/pay_tables.h"
#include "server/machines/machines.h"
#include "server/machines/mini_rooms.h"

namespace vemora::server {
namespace {

constexpr Money jackpotStakes = 50;

const Value& table() {
    return payTables()["wheel"];
}

class LuckyWheel : public MiniRooms {
public:
    explicit LuckyWheel(Server& server) : MiniRooms(server, RequestCode::LUCKY_SPIN, "wheel") {}

private:
    std::optional<MiniRoom> roomOf(const Request&) const override {
        // The request is ignored: there is one price, so there is one room.
        const Money price = numberOf(table(), "price");
        return MiniRoom{ChipType::gold, price, price * jackpotStakes};
    }

    Value play(Account& player, const MiniRoom& room) override {
        const int largFace = drawByWeight(server_.dealer, "outerWheel", table()["outer"]).front();
        const int smallFace = drawByWeight(server_.dealer, "innerWheel", table()["inner"]).front();
        // Faces count from 1 and the table from 0, so face 3 reads entry 2.
        const Value& outerPrize = table()["outer"].at(largFace - 1);
        const bool isWinJackpot = outerPrize.contains("jackpot");
        // moveJackpot runs on a losing spin too, with the flag false, so it must not move behind a
        // test for a win.
        const Money winGolds = numberOf(outerPrize, "gold") + moveJackpot(player, room, isWinJackpot);
        const Money winChips = numberOf(table()["inner"].at(smallFace - 1), "koin");

        // Credited before the answer is built, since it reports the player's balances after the
        // win.
        server_.credit(player, ChipType::gold, winGolds);
        server_.credit(player, ChipType::koin, winChips);
        log_.addSpin(player, Value::object({{"gold", winGolds}, {"koin", winChips}}));
        return Value::object({{"vi", Value::object({{"largFace", largFace}, {"smallFace", smallFace}})},
                              {"gold", player.gold},
                              {"koin", player.koin},
                              {"winGolds", winGolds},
                              {"winChips", winChips},
                              {"isWinJackpot", isWinJackpot}});
    }
};

}  // namespace

void addLuckyWheel(Server& server) {
    server.add<LuckyWheel>();
}

}  // namespace vemora::server
