/*
 * Lets all players arrange thirteen cards at the same time, then compares the hands pair by pair.
 * begin() deals, looks for natural wins and opens the wait; submit() collects the rows, and the
 * last ones in close the wait and start compareRow(), which shows one row, schedules the next and
 * ends in settle(). Rows and natural wins lie in hands_, while scores_ judges them. Apart from
 * what the room itself does, chips move in settle().
 */
#include <algorithm>

#include "server/core/pay_tables.h"
#include "server/games/card_game.h"
#include "server/games/card_games.h"
#include "server/games/mau_binh_scores.h"
#include "server/rooms/rooms.h"

namespace vemora::server {
namespace {

constexpr int handSize = 13;
constexpr Millis arrangeTime = 90'000;
constexpr Millis naturalWinTime = 4'000;
constexpr Millis rowTime = 2'500;

/// Mậu binh: everybody arranges three rows, and each hand meets every other, row by row.
class MauBinh final : public CardGame {
public:
    explicit MauBinh(Room& room) : CardGame(room), scores_(payTables()["mauBinh"]) {}

private:
    void begin() override {
        compared_ = Value::array();
        // One entry for each seat of the zone, not for each player, so that seatOrder can be the
        // index. Watchers' entries stay empty, and the start message below names no natural win
        // for them.
        hands_.assign(room_.zone.seats, {});
        room_.deal(handSize);
        for (const Seat& player : players()) hands_[player.seatOrder].natural = scores_.naturalWin(player.play.hand);
        for (const Seat* seat : room_.seats()) {
            const auto& natural = hands_[seat->seatOrder].natural;
            room_.sendStart(*seat, natural ? Value::object({{natural->key, true}}).dump() : Value());
        }
        awaitEveryone(arrangeTime);
        room_.after(naturalWinTime, [this] { submitNaturalWins(); });
    }

    /// Their holders are told that they need not arrange anything.
    void submitNaturalWins() {
        for (Seat& player : players()) {
            // A second submit() for a player who is done could find everyone done and start the
            // comparison again.
            if (hands_[player.seatOrder].natural && !isDone(player)) moveFor(player);
        }
    }

    ResultCode judgeMove(Seat& player, RoomAction action, const Value& request) override {
        // pause() ends the wait once the last rows are in; from then on rows can be neither
        // withdrawn nor replaced.
        if (!awaitsEveryone()) return ResultCode::BAD_REQUEST;
        if (action == RoomAction::CANCEL_SUBMIT_SUITE && isDone(player)) {
            setDone(player, false);
            room_.announce(GameNotifyCode::NOTIFY_CANCEL_SUBMIT_SUITE, player);
            return ResultCode::SUCCESS;
        }
        const auto rows = cardListsFrom(request["suites"]);
        // Comparing the sizes settles the number of rows too, so the three indexes below exist.
        // holds() turns away foreign and repeated cards.
        const bool isOwnHand = rows && std::ranges::equal(*rows, rules::rowSizes, {}, std::ranges::size) &&
                               holds(player.play.hand, joined(*rows));
        if (action != RoomAction::SUBMIT_SUITE || !isOwnHand) return ResultCode::BAD_REQUEST;
        submit(player, {(*rows)[0], (*rows)[1], (*rows)[2]});
        return ResultCode::SUCCESS;
    }

    void moveFor(Seat& player) override { submit(player, arrangeRows(player.play.hand)); }

    Value stateOf(const Seat& player) const override { return Value::object({{"isSubmitSuiteMB", isDone(player)}}); }
    Value matchState() const override { return Value::object({{"compareChi", compared_}}); }

    void submit(Seat& player, rules::Rows rows) {
        setDone(player);
        hands_[player.seatOrder].rows = std::move(rows);
        room_.announce(GameNotifyCode::USER_SUBMIT_SUITE, player);
        if (everyoneIsDone()) pause(showTime, [this] { compareRow(0); });
    }

    Duel duel(const Seat& player, const Seat& other) const {
        return scores_.duel(hands_[player.seatOrder], hands_[other.seatOrder]);
    }

    void compareRow(std::size_t row) {
        if (row == rules::rowSizes.size()) return settle();
        Value users = Value::array();
        for (const Seat& player : players()) {
            int won = 0;
            // The player meets himself as well, which adds nothing, because equal hands score 0.
            for (const Seat& other : players()) won += duel(player, other).rows[row];
            const MauBinhHand& hand = hands_[player.seatOrder];
            users.push(merged(about(player), Value::object({{"cards", toValue(hand.rows[row])},
                                                            {"numOfChiTaken", won},
                                                            {"binhlung", hand.isFouled()},
                                                            {"maubinh", hand.natural.has_value()}})));
        }
        const Value comparison = Value::object({{"index", row + 1}, {"users", users.dump()}});
        // Kept for matchState(), so that a description of the match includes the rows already
        // shown.
        compared_.push(comparison.dump());
        room_.broadcast(GameNotifyCode::NOTIFY_COMPARE_CHI, comparison);
        pause(rowTime, [this, row] { compareRow(row + 1); });
    }

    void settle() {
        for (Seat& player : players()) {
            std::size_t swept = 0, sweptBy = 0;
            for (Seat& other : players()) {
                const Duel result = duel(player, other);
                // Each pair comes up twice, once from either side; paying just on a positive total
                // moves the chips once.
                if (result.total > 0) room_.transfer(other, player, stakes(result.total));
                swept += result.sweep;
                sweptBy += duel(other, player).sweep;
            }
            // At a table of four, winning every row against the three others gives 3 + 1 == 4.
            // Duels decided by a natural win or a foul do not count as sweeps.
            if (swept + 1 == players_.size()) player.properties.set("sap_lang", true);
            if (sweptBy + 1 == players_.size()) player.properties.set("sap_ham", true);
            noteFeats(player);
            player.play.hand.clear();  // Every row is on the table already.
        }
        // Must follow the last transfer: negating the gain gives the biggest winner place 0, and
        // finish() remembers him as the last winner.
        rankBy([](const Seat& player) { return -player.play.gain; });
        finish(0);
    }

    void noteFeats(Seat& player) const {
        const MauBinhHand& hand = hands_[player.seatOrder];
        // Relies on settle() having set the property just before, and on start() emptying the
        // properties for each match.
        if (player.properties.contains("sap_lang")) player.play.feats.push_back(AchievementType::SAP_LANG);
        if (hand.natural) player.play.feats.push_back(AchievementType::TO_WHITE);
        if (!hand.isFouled() && rules::sameRank(hand.rows.back()))
            player.play.feats.push_back(AchievementType::SAM_LAST_CHI);
    }

    MauBinhScores scores_;
    std::vector<MauBinhHand> hands_;
    Value compared_;
};

}  // namespace

void addMauBinh(Rooms& rooms) {
    rooms.addGame<MauBinh>(GameKey::MAUBINH);
}

}  // namespace vemora::server
