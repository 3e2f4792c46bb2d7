/*
 * Decides how a Phỏm match ends, who pays and how the players are ranked. A win by U, at the deal
 * or in a turn, goes through winByU(), and a match played out goes through settleByPoints(). Both
 * move the money and rank the players before end() finishes the match.
 */
#include <algorithm>
#include <tuple>

#include "server/games/phom_game.h"

namespace vemora::server {
namespace {

constexpr int uStakes = 5;
constexpr int uTronStakes = 10;
constexpr int noMeldStakes = 4;
constexpr std::size_t takesForDenLang = 3;

bool isSetOfKings(const Cards& meld) {
    return rules::sameRank(meld) && meld.front().card == CardValue::king;
}

}  // namespace

bool PhomGame::endsAtTheDeal() {
    for (Seat& player : players()) {
        // Nobody has taken a card yet, so each hand has a plan and it can be read unchecked.
        const MeldPlan plan = *planWithout(player);
        // Nine cards must all lie in melds; only the opener has a tenth to spare.
        const bool isU = joined(plan.melds).size() >= 9;
        if (!isU && !isUKhan(player.play.hand)) continue;
        const Ending ending = !isU ? uKhan : plan.rest.empty() && &player == roundOpener_ ? uTron : u;
        room_.broadcast(GameNotifyCode::WHITE_WIN,
                        about(player).set("cards", toValue(player.play.hand).dump()).set("specialty", ending));
        winByU(player, ending);
        return true;
    }
    return false;
}

/// Somebody pays for everybody when he has fed the winner three cards, or else was the last to take a key card.
void PhomGame::winByU(Seat& winner, Ending ending) {
    const bool wasFed = placeOf(winner).taken.size() >= takesForDenLang;
    // Feeding comes first: the player before the winner pays even if somebody else took a key
    // card. A key card taken by the winner himself punishes nobody.
    Seat* punished = wasFed ? &before(winner) : keyCardTaker_ != &winner ? keyCardTaker_ : nullptr;
    if (punished) punished->properties.set("punished_uhhhh", true);
    const Money prize = stakes(ending == uTron ? uTronStakes : uStakes);
    // The transfer runs once for each loser, so with three losers a punished player pays 3 x 5 =
    // 15 stakes, or 30 for a uTron.
    for (Seat& loser : players()) {
        if (&loser != &winner) room_.transfer(punished ? *punished : loser, winner, prize);
    }
    if (ending == uTron) winner.play.feats.push_back(AchievementType::UH_TRON);
    if (std::ranges::any_of(placeOf(winner).melds, isSetOfKings)) {
        winner.play.feats.push_back(AchievementType::UH_KKK);
        room_.announce(GameNotifyCode::U_K, winner);
    }
    rankBy([&](const Seat& player) { return &player != &winner; });
    pause(showTime, [=, this] { end(wasFed ? denLang : ending); });
}

void PhomGame::settleByPoints() {
    rankBy([this](const Seat& player) {
        const Place& place = placeOf(player);
        // false sorts before true, so whoever laid a meld is ahead of whoever laid none, whatever
        // their points.
        return std::tuple(place.melds.empty(), phomPoints(player.play.hand), place.laidAt);
    });
    Seat& winner = firstPlaced();
    for (Seat& loser : players())
        room_.transfer(loser, winner, stakes(placeOf(loser).melds.empty() ? noMeldStakes : loser.play.order));
    end(ordinary);
}

void PhomGame::end(Ending ending) {
    for (Seat& player : players()) player.properties.set("suite_count", placeOf(player).melds.size());
    finish(ending);
}

}  // namespace vemora::server
