/*
 * Plays Sâm on top of the rounds of SheddingGame. After the deal the table waits for everybody to
 * declare or decline; the first to declare opens the round, and if all decline the usual opener
 * does. endsMatch() then looks at each play, and once one ends the match, settle() ranks the
 * players, moves the stakes and picks the ending.
 */
#include <algorithm>

#include "server/games/card_games.h"
#include "server/games/shedding_game.h"
#include "server/rooms/rooms.h"

namespace vemora::server {
namespace {

constexpr int handSize = 10;
constexpr int samStakes = 20;
constexpr int untouchedHandStakes = 15;
constexpr Millis declarationTime = 15'000;

/// Sâm: before the first turn anybody may declare that nobody will beat a single play of his.
class Sam final : public SheddingGame {
public:
    explicit Sam(Room& room) : SheddingGame(room, Shedding::sam) {}

private:
    enum Ending { ordinary = 0, phatSam = 2, thangSam = 3, phatBao = 4, thoi2 = 5 };

    void begin() override {
        declarer_ = nullptr;
        if (dealAndPlayOn(handSize, samStakes)) awaitEveryone(declarationTime);
    }

    ResultCode judgeMove(Seat& player, RoomAction action, const Value& request) override {
        if (action != RoomAction::REQUEST_TURN && action != RoomAction::CANCEL_TURN) {
            return SheddingGame::judgeMove(player, action, request);
        }
        // These two actions belong to the time of declaring, and each player answers once.
        if (!awaitsEveryone() || isDone(player)) return ResultCode::BAD_REQUEST;
        action == RoomAction::REQUEST_TURN ? declare(player) : decline(player);
        return ResultCode::SUCCESS;
    }

    void moveFor(Seat& player) override { awaitsEveryone() ? decline(player) : SheddingGame::moveFor(player); }

    void declare(Seat& player) {
        declarer_ = &player;
        room_.announce(GameNotifyCode::REQUEST_TURN, player);
        // The declarer gets the turn at once, without waiting for those who have not answered.
        openRound(player);
    }

    void decline(Seat& player) {
        setDone(player);
        room_.announce(GameNotifyCode::CANCEL_TURN, player);
        if (everyoneIsDone()) openRound(opener());
    }

    bool endsMatch(Seat& player, const Play& play, const std::optional<Lead>& beaten) override {
        const bool blocksDeclarer = declarer_ && declarer_ != &player;
        if (player.play.hand.size() == 1) room_.announce(GameNotifyCode::RED_ALERT, player);
        // A declarer has failed as soon as somebody else makes a play, even if that player still
        // holds cards.
        if (!player.play.hand.empty() && !blocksDeclarer) return false;
        // play and beaten are copied because they belong to the caller, which does not outlast the
        // pause.
        pause(showTime, [=, this, &player] { finish(settle(player, play, beaten)); });
        return true;
    }

    /// `player` has made the last play of the match.
    Ending settle(Seat& player, const Play& play, const std::optional<Lead>& beaten) {
        rankAfter(player);
        if (declarer_ && declarer_ != &player) {
            // The blocker gets it all: with four players 20 x 3 = 60 stakes.
            room_.transfer(*declarer_, player, stakes(samStakes * (std::ssize(players_) - 1)));
            return phatSam;
        }
        if (play.isTwos()) {
            // Ending on 2s loses: eleven is more than any hand here holds, so the player is ranked
            // last. This stands before the declarer's win, so a declarer who ends on 2s pays as
            // well.
            rankBy([&](const Seat& each) { return &each == &player ? handSize + 1 : std::ssize(each.play.hand); });
            for (Seat& other : players()) room_.transfer(player, other, stakes(handSize));
            return thoi2;
        }
        if (declarer_) {
            collect(player, samStakes);
            player.play.feats.push_back(AchievementType::SAM_RESPONSIBILITY);
            return thangSam;
        }
        const bool wasLetOut = beaten && letsOut(*beaten, player, play);
        for (Seat& loser : players()) {
            // Losers holding 10, 4 and 1 cards owe 15, 4 and 1 stakes; somebody who let the winner
            // out pays all 20 himself.
            const auto penalty = loser.play.hand.size() == handSize ? untouchedHandStakes : std::ssize(loser.play.hand);
            room_.transfer(wasLetOut ? *beaten->player : loser, player, stakes(penalty));
        }
        return wasLetOut ? phatBao : ordinary;
    }

    /// Whether the player before a winner on his last card could have stopped him with a higher single card.
    bool letsOut(const Lead& lead, const Seat& winner, const Play& last) {
        // An equal rank counts too, because beats() asks for a higher one: the winner's 9 could
        // not have followed a 9.
        const auto stops = [&](CardValue card) { return rules::sheddingRank(card) >= last.strength; };
        return last.type == rules::PlayType::MotLa && &after(*lead.player) == &winner &&
               std::ranges::any_of(lead.player->play.hand, stops);
    }

    Seat* declarer_ = nullptr;
};

}  // namespace

void addSam(Rooms& rooms) {
    rooms.addGame<Sam>(GameKey::SAM);
}

}  // namespace vemora::server
