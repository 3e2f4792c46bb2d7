/*
 * Runs the rounds that the shedding games share: deal, play or pass, and hand on the turn until
 * the round is over. Requests and automatic moves both end in put() or pass(), and passTurnOn()
 * then finds the next player or opens a new round. lead_ holds the play to beat and is empty when
 * a round opens; the done flags mark who has passed or has no cards left. The derived game decides
 * through endsMatch() when the match is over.
 */
#include "server/games/shedding_game.h"

#include <algorithm>

namespace vemora::server {
namespace {

constexpr int whiteWinEnding = 1;
constexpr int stakesPerBombedCard = 2;

}  // namespace

bool SheddingGame::dealAndPlayOn(int cardsEach, int instantWinStakes) {
    lead_.reset();
    lastToPass_ = 0;
    room_.deal(cardsEach);
    room_.announceStart();
    Seat* winner = findPlayer([this](const Seat& player) { return winsAtOnce(rules_, player.play.hand); });
    if (!winner) return true;
    pause(dealTime, [this, winner, instantWinStakes] { winAtOnce(*winner, instantWinStakes); });
    return false;
}

void SheddingGame::winAtOnce(Seat& winner, int stakes) {
    winner.play.feats.push_back(AchievementType::TO_WHITE);
    rankAfter(winner);
    collect(winner, stakes);
    room_.broadcast(GameNotifyCode::WHITE_WIN,
                    naming(winner).set("cards", toValue(winner.play.hand).dump()).set("specialty", whiteWinEnding));
    finish(whiteWinEnding);
}

Seat& SheddingGame::opener() {
    if (Seat* winner = lastWinner()) return *winner;
    // Both minimums need something to choose from, so this may be called only while everybody
    // still holds cards.
    const auto lowestCard = [](const Seat* player) { return std::ranges::min(player->play.hand, rules::sortsBefore); };
    return *std::ranges::min(players_, rules::sortsBefore, lowestCard);
}

void SheddingGame::rankAfter(const Seat& winner) {
    // -1 puts the winner first even if he still holds cards, as when somebody blocks a declarer in
    // Sâm.
    rankBy([&](const Seat& player) { return &player == &winner ? -1 : std::ssize(player.play.hand); });
}

Value SheddingGame::naming(const Seat& player) const {
    return about(player);
}

void SheddingGame::openRound(Seat& player) {
    lead_.reset();
    // Passes are forgotten, but whoever has no cards stays out.
    for (Seat& each : players()) setDone(each, each.play.hand.empty());
    giveTurn(player);
}

void SheddingGame::giveTurn(Seat& player) {
    awaitTurn(player);
    room_.broadcast(GameNotifyCode::SET_TURN, naming(player).set("newTurn", !lead_));
}

ResultCode SheddingGame::judgeMove(Seat& player, RoomAction action, const Value& request) {
    if (!room_.isTurnOf(player)) return ResultCode::BAD_REQUEST;
    // Whoever opens a round may not pass: without a lead the request falls through and is refused
    // below.
    if (action == RoomAction::PASS_TURN && lead_) {
        pass(player);
        return ResultCode::SUCCESS;
    }
    const auto cards = cardsFrom(request["cards"]);
    if (action != RoomAction::SUBMIT_TURN || !cards || !holds(player.play.hand, *cards)) return ResultCode::BAD_REQUEST;
    const auto play = judge(rules_, *cards);
    if (!play || (lead_ && !beats(rules_, *play, lead_->play))) return ResultCode::BAD_REQUEST;
    put(player, *play);
    return ResultCode::SUCCESS;
}

void SheddingGame::moveFor(Seat& player) {
    // Somebody who ran out of time keeps his cards where he may.
    if (lead_ && !player.isAutomatic()) return pass(player);
    const auto table = lead_ ? std::optional(lead_->play) : std::nullopt;
    const auto play = choosePlay(rules_, player.play.hand, table, after(player).play.hand.size() == 1);
    // On an empty table a single card is already a play, so pass(), which needs a lead, comes only
    // when there is something to beat.
    play ? put(player, *play) : pass(player);
}

void SheddingGame::put(Seat& player, const Play& play) {
    player.play.hand = without(player.play.hand, play.cards);
    setDone(player, player.play.hand.empty());
    const auto beaten = std::exchange(lead_, Lead{&player, play});
    room_.broadcast(GameNotifyCode::SUBMIT_TURN,
                    naming(player).set("remainCardCount", player.play.hand.size()).set("cards", toValue(play.cards)));
    // beats() lets a play of another type through only if it is a bomb.
    if (beaten && beaten->play.type != play.type) chargeForBomb(player, *beaten);
    if (!endsMatch(player, play, beaten)) passTurnOn(player);
}

void SheddingGame::chargeForBomb(Seat& bomber, const Lead& beaten) {
    if (beaten.play.isTwos()) bomber.play.feats.push_back(AchievementType::PUNISH_CARD_2);
    // A bombed pair of 2s costs 2 x 2 = 4 stakes.
    payAtOnce(*beaten.player, bomber, stakesPerBombedCard * static_cast<int>(beaten.play.cards.size()));
}

void SheddingGame::pass(Seat& player) {
    setDone(player);
    lastToPass_ = player.id();
    room_.broadcast(GameNotifyCode::PASS_TURN, naming(player));
    passTurnOn(player);
}

void SheddingGame::passTurnOn(Seat& from) {
    Seat* next = &after(from);
    while (next != lead_->player && isDone(*next)) next = &after(*next);
    // Coming round to the leader means that everybody else has passed or is out. He opens the next
    // round, or else the first after him with cards does. endsMatch() must therefore end the match
    // while somebody still holds cards, or that search would never stop.
    if (next != lead_->player) return giveTurn(*next);
    while (next->play.hand.empty()) next = &after(*next);
    openRound(*next);
}

Value SheddingGame::stateOf(const Seat& player) const {
    const bool leads = lead_ && lead_->player == &player;
    return Value::object({{"lastPlayedCards", toValue(leads ? lead_->play.cards : Cards{})}});
}

Value SheddingGame::matchState() const {
    // Whoever comes back must see the play to beat, even if others have passed since.
    return Value::object({{"isNewTurn", !lead_}, {"lastTurnUser", lead_ ? lead_->player->id() : lastToPass_}});
}

}  // namespace vemora::server
