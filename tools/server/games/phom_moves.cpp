/*
 * Plays a Phỏm turn for a computer player or for somebody whose time ran out, through the same
 * take(), draw(), lay(), attach() and discard() that serve requests. Those methods refuse what is
 * not allowed, so this code tries a move and goes on to the next when it fails.
 */
#include <algorithm>

#include "rules/bot_phom.h"
#include "server/games/phom_game.h"

namespace vemora::server {

/// One step at a time, so that the table can show each.
void PhomGame::moveFor(Seat& player) {
    room_.awaitMove(player, [this, &player] { moveFor(player); }, {.limit = 0});
    if (!hasDrawn_) {
        if (!wantsToTake(player) || take(player) != ResultCode::SUCCESS) draw(player);
        return;
    }
    // A take, laying or discard that would strand a taken card is refused, so there is a plan
    // here.
    const MeldPlan plan = *planWithout(player);
    if (lay(player, plan.melds) == ResultCode::SUCCESS || attachOne(player)) return;
    discard(player, {chooseDiscard(player)});
}

bool PhomGame::wantsToTake(Seat& player) {
    return player.isAutomatic() &&
           rules::bot_phom::checkEatenCard(rules::phomHand(player.play.hand, placeOf(player).taken),
                                           placeOf(before(player)).discards.back());
}

bool PhomGame::attachOne(Seat& player) {
    // Copies are walked because attach() changes the hand and the melds.
    for (const CardValue card : Cards(player.play.hand)) {
        for (Seat& owner : players()) {
            for (const Cards& meld : rules::Melds(placeOf(owner).melds)) {
                if (attach(player, &owner, meld, {card}) == ResultCode::SUCCESS) return true;
            }
        }
    }
    return false;
}

CardValue PhomGame::chooseDiscard(Seat& player) {
    std::vector<rules::bot_phom::Seat> seats;
    for (const Seat& each : players()) {
        const Place& place = placeOf(each);
        seats.push_back({each.id(), place.discards, place.taken, place.melds});
    }
    const auto advice = rules::bot_phom::getSubmitCard(rules::phomHand(player.play.hand, placeOf(player).taken), seats,
                                                       {.keyTurn = isOnLastTurn(after(player))});
    // The advisor does not know that a taken card needs its meld, nor that the last discard should shed points.
    const Cards spare = planWithout(player)->rest;
    const bool followsAdvice = advice && !isOnLastTurn(player) && std::ranges::count(spare, *advice) > 0;
    // spare runs from lowest to highest, so of 3, 9 and queen the queen goes. It is not empty,
    // since moveFor() has tried lay() first, which wins when at most one card is spare.
    return followsAdvice ? *advice : spare.back();
}

}  // namespace vemora::server
