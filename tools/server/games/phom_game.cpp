/*
 * Runs a Phỏm match from the deal to the last discard. begin() deals and picks the opener,
 * giveTurn() starts a turn, and judgeMove() sends each request to the method that checks it and
 * carries it out. A turn is one draw() or take(), then melds where they are allowed, then
 * discard(), which hands on the turn or leads to the settlement. hasDrawn_ separates the two
 * halves of a turn, and the rows of discards in places_ tell how far the match has come. Checks
 * come before changes, so a refused request leaves the match as it was.
 */
#include "server/games/phom_game.h"

#include <algorithm>

#include "server/games/card_games.h"
#include "server/rooms/rooms.h"

namespace vemora::server {
namespace {

constexpr int handSize = 9;
constexpr std::size_t discardsEach = 4;
constexpr int takeStakes = 1;
constexpr int keyTakeStakes = 4;

}  // namespace

void PhomGame::begin() {
    // placeOf() indexes this by seatOrder, so it is sized by the seats of the zone, not by the
    // number of players.
    places_.assign(room_.zone.seats, {});
    keyCardTaker_ = nullptr;
    layings_ = 0;
    stock_ = room_.deal(handSize);
    // Draws pop the back, so the first card that deal() returned is drawn first. With 52 cards and
    // four players, 52 - 36 - 1 = 15 remain after the opener's tenth, just enough: sixteen
    // discards need fifteen draws, as the opening turn has none.
    std::ranges::reverse(stock_);
    roundOpener_ = lastWinner() ? lastWinner() : players_.front();
    roundOpener_->play.hand.push_back(stock_.back());
    stock_.pop_back();
    room_.announceStart();
    pause(dealTime, [this] {
        if (!endsAtTheDeal()) giveTurn(*roundOpener_, true);
    });
}

bool PhomGame::isOnLastTurn(const Seat& player) const {
    return placeOf(player).discards.size() == discardsEach - 1;
}

std::optional<MeldPlan> PhomGame::planWithout(const Seat& player, CardSpan gone) const {
    return planMelds(without(player.play.hand, gone), placeOf(player).taken);
}

void PhomGame::giveTurn(Seat& player, bool opens) {
    // The opener already holds ten cards, so his first turn counts as drawn.
    hasDrawn_ = opens;
    awaitTurn(player);
    room_.broadcast(GameNotifyCode::SET_TURN, about(player).set("newTurn", opens).set("keyTurn", isOnLastTurn(player)));
}

ResultCode PhomGame::judgeMove(Seat& player, RoomAction action, const Value& request) {
    if (!room_.isTurnOf(player)) return ResultCode::BAD_REQUEST;
    if (action == RoomAction::CALL_CARD) return draw(player);
    if (action == RoomAction::TAKE_CARD) return take(player);
    // Draw and take stand before this check because they need hasDrawn_ to be false; they refuse a
    // second call themselves.
    if (!hasDrawn_) return GameResult::TAKE_CARD_FIRST;
    const Cards cards = cardsFrom(request["cards"]).value_or(Cards{});
    const Value& suite = request["suite"];
    switch (action) {
        case RoomAction::SUBMIT_TURN: return discard(player, cards);
        case RoomAction::SUBMIT_SUITE: return lay(player, cardListsFrom(request["suites"]).value_or(rules::Melds{}));
        case RoomAction::ATTACH_CARD_TO_SUITE:
            return attach(player, room_.seatOf(numberOf(suite, "userId")), cardsFrom(suite["cards"]).value_or(Cards{}),
                          cards);
        // The discard ends the turn, so there is nothing to do for these.
        case RoomAction::FINISH_ATTACH_CARD_TO_SUITE:
        case RoomAction::FINISH_SUBMIT_SUITE: return ResultCode::SUCCESS;
        default: return ResultCode::BAD_REQUEST;
    }
}

ResultCode PhomGame::draw(Seat& player) {
    if (hasDrawn_) return ResultCode::BAD_REQUEST;
    player.play.hand.push_back(stock_.back());
    stock_.pop_back();
    // Each seat gets its own message, since only the one who drew may see the card.
    for (const Seat* seat : room_.seats()) {
        const Value card = seat == &player ? toValue(player.play.hand.back()).dump() : Value();
        room_.send(*seat, GameNotifyCode::USER_GET_CARD, about(player).set("card", card));
    }
    drawn(player);
    return ResultCode::SUCCESS;
}

ResultCode PhomGame::take(Seat& player) {
    if (hasDrawn_) return GameResult::CANNOT_TAKE_CARD;
    Seat& robbed = before(player);
    const CardValue card = placeOf(robbed).discards.back();
    // The take is tried on copies, so a refusal leaves the hand and the taken cards untouched.
    Cards hand = player.play.hand, taken = placeOf(player).taken;
    hand.push_back(card);
    taken.push_back(card);
    if (!planMelds(hand, taken)) return GameResult::CANNOT_TAKE_CARD;

    // Read before shiftDiscards(), which may shorten this player's own row. Say the opener has
    // three discards and takes the third of the player before him: his row drops to two and his
    // last turn is put off, but the key stakes are still due.
    const bool isKeyCard = isOnLastTurn(player);
    if (isKeyCard) keyCardTaker_ = &player;
    player.play.hand = std::move(hand);
    placeOf(player).taken = std::move(taken);
    room_.broadcast(GameNotifyCode::USER_TAKE_CARD, about(player).set("card", toValue(card).dump()));
    shiftDiscards(robbed);
    payAtOnce(robbed, player, isKeyCard ? keyTakeStakes : takeStakes);
    if (isKeyCard && !isOnLastTurn(player)) room_.announce(GameNotifyCode::CANCEL_KEY_TURN, player);
    drawn(player);
    return ResultCode::SUCCESS;
}

/// The round's opener fills the gap that a take leaves, so the rows stay level and the round opens one seat later.
void PhomGame::shiftDiscards(Seat& robbed) {
    // If the robbed player is the opener himself, this changes nothing and the next line removes
    // the card.
    placeOf(robbed).discards.back() = placeOf(*roundOpener_).discards.back();
    placeOf(*roundOpener_).discards.pop_back();
    roundOpener_ = &after(*roundOpener_);
    Value users = Value::array();
    for (const Seat& player : players()) {
        users.push(Value::object({{"id", player.id()}, {"playedCards", toValue(placeOf(player).discards)}}));
    }
    room_.broadcast(GameNotifyCode::CARDS_CHANGE, Value::object({{"users", users.dump()}}));
}

void PhomGame::drawn(Seat& player) {
    hasDrawn_ = true;
    // take() gets here after the shift, so a last turn that was just put off is not announced.
    if (isOnLastTurn(player)) room_.announce(GameNotifyCode::SET_SUBMIT_SUITE, player);
}

ResultCode PhomGame::lay(Seat& player, const rules::Melds& melds) {
    Place& place = placeOf(player);
    const Cards cards = joined(melds);
    const auto isLayable = [&](const Cards& meld) {
        return rules::PHOM_rule::isPhom(meld) && rules::isLayableSuite(rules::phomHand(meld, place.taken));
    };
    if (melds.empty() || !holds(player.play.hand, cards) || !std::ranges::all_of(melds, isLayable))
        return ResultCode::BAD_REQUEST;
    // The cards are known to be in the hand, so the subtraction cannot wrap. Ten cards with nine
    // in melds leave one, which is a U and may be laid in any turn; other layings wait for the
    // last.
    const bool isU = player.play.hand.size() - cards.size() <= 1;
    if (!planWithout(player, cards) || !(isU || isOnLastTurn(player))) return ResultCode::BAD_REQUEST;

    // Melds may come in several requests; only the first sets the place in the order of laying.
    if (place.melds.empty()) place.laidAt = ++layings_;
    place.melds.insert(place.melds.end(), melds.begin(), melds.end());
    player.play.hand = without(player.play.hand, cards);
    room_.broadcast(GameNotifyCode::USER_SUBMIT_SUITE, about(player).set("suites", toValue(melds).dump()));
    if (isU) winByU(player, player.play.hand.empty() ? uTron : u);
    return ResultCode::SUCCESS;
}

ResultCode PhomGame::attach(Seat& player, Seat* owner, const Cards& meld, const Cards& cards) {
    const bool mayAttach = isOnLastTurn(player) && !placeOf(player).melds.empty();
    if (!mayAttach || !owner || !holds(without(player.play.hand, placeOf(player).taken), cards))
        return ResultCode::BAD_REQUEST;
    // The request names a meld by its cards in any order, since attached cards are appended
    // unsorted.
    rules::Melds& melds = placeOf(*owner).melds;
    const auto target =
        std::ranges::find_if(melds, [&](const Cards& laid) { return std::ranges::is_permutation(laid, meld); });
    if (target == melds.end() || !rules::checkAttach(*target, cards) || !planWithout(player, cards)) {
        return ResultCode::BAD_REQUEST;
    }

    // Built before the insert, so the message names the meld as it lay until now.
    const Value suite = about(*owner).set("cards", toValue(*target));
    target->insert(target->end(), cards.begin(), cards.end());
    player.play.hand = without(player.play.hand, cards);
    room_.broadcast(GameNotifyCode::ATTACH_CARD_TO_SUITE,
                    about(player).set("cards", toValue(cards).dump()).set("suite", suite.dump()));
    if (player.play.hand.size() <= 1) winByU(player, u);
    return ResultCode::SUCCESS;
}

ResultCode PhomGame::discard(Seat& player, const Cards& cards) {
    Place& place = placeOf(player);
    // A taken card may not be discarded, so it is left out of the hand for this check.
    if (!rules::PHOM_rule::typeOfTurn(cards) || !holds(without(player.play.hand, place.taken), cards))
        return ResultCode::BAD_REQUEST;
    const auto plan = planWithout(player, cards);
    if (!plan) return ResultCode::BAD_REQUEST;
    // A taken card must be laid; who forgets has it done for him.
    if (isOnLastTurn(player) && without(player.play.hand, place.taken) != player.play.hand) lay(player, plan->melds);
    // The laying above may have won by U, and then the discard must not follow.
    if (!room_.isTurnOf(player)) return ResultCode::SUCCESS;

    player.play.hand = without(player.play.hand, cards);
    place.discards.push_back(cards.front());
    room_.broadcast(GameNotifyCode::SUBMIT_TURN,
                    about(player).set("playedCards", toValue(place.discards).dump()).set("cards", toValue(cards)));
    // shiftDiscards() keeps the rows level, so once the next player has four discards, everybody
    // has.
    if (placeOf(after(player)).discards.size() < discardsEach) {
        giveTurn(after(player), false);
    } else {
        pause(showTime, [this] { settleByPoints(); });
    }
    return ResultCode::SUCCESS;
}

Value PhomGame::stateOf(const Seat& player) const {
    const Place& place = placeOf(player);
    return Value::object({{"playedCards", toValue(place.discards)},
                          {"acquiredCards", toValue(place.taken)},
                          {"properties", Value::object({{"suites", toValue(place.melds)}})}});
}

Value PhomGame::matchState() const {
    // A new turn is one that only discards, which is what is left of a turn after the draw.
    const Seat* mover = findPlayer([this](const Seat& player) { return room_.isTurnOf(player); });
    return Value::object({{"isNewTurn", hasDrawn_}, {"keyTurn", mover && isOnLastTurn(*mover)}});
}

void addPhom(Rooms& rooms) {
    rooms.addGame<PhomGame>(GameKey::PHOM);
}

}  // namespace vemora::server
