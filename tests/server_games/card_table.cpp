/*
 * Seats scripted players at one table of an in-process server and turns card texts into deals and
 * plays. Tests fix a deal, start the match, act by seat number and let time pass until a
 * notification arrives. Results come from the inbox of seat 0, from records inside payloads or
 * from account balances.
 */
#include "card_table.h"

#include "server/rooms/rooms.h"

namespace vemora::server {
namespace {

constexpr Millis step = 250;
constexpr Millis patience = 30 * 60'000;

}  // namespace

// The number of computers is set before the first join, and seat 0 joins first, which makes it the
// owner.
CardTable::CardTable(const std::string& lobbyName, int people, int bots, std::uint64_t seed) : server(clock, seed) {
    server.module<Rooms>().company.bots = bots;
    for (int seat = 0; seat < people; ++seat) {
        EXPECT_TRUE(players_.emplace_back(server, "player" + std::to_string(seat)).join(lobbyName, stake).succeeded());
    }
}

void CardTable::fixDeal(const Texts& hands, const std::string& stock) {
    Deal deal{.stock = cards(stock)};
    for (const std::string& hand : hands) deal.hands.push_back(cards(hand));
    server.dealer.fixNextDeal(deal);
}

void CardTable::start(const Texts& hands, const std::string& stock) {
    fixDeal(hands, stock);
    for (int seat = 1; seat < std::ssize(players_); ++seat) EXPECT_EQ(act(seat, RoomAction::SET_READY), accepted);
    EXPECT_EQ(act(0, RoomAction::START_MATCH), accepted);
    wait(1500);
}

void CardTable::wait(Millis time) {
    for (; time > 0; time -= step) {
        clock.advance(step);
        server.tick();
    }
}

Value CardTable::waitFor(Code code) {
    // Counting from here skips what had already come, so an older notification of the same code
    // cannot satisfy the wait. The position is kept between steps, so no message is examined
    // twice.
    std::size_t seen = players_.front().inbox().size();
    for (const Millis deadline = now() + patience; now() < deadline; wait(step)) {
        for (const auto& inbox = players_.front().inbox(); seen < inbox.size(); ++seen) {
            if (inbox[seen].notifies(code)) return inbox[seen].payload;
        }
    }
    ADD_FAILURE() << "notification " << code.value << " never came";
    return {};
}

Value CardTable::awaitEnd() {
    const Code end = GameNotifyCode::END_MATCH;
    // A match can be over at the deal, and waitFor would then miss the END_MATCH already received.
    // An end counts if it came after the latest START_MATCH; otherwise it belongs to an earlier
    // match.
    return cameInOrder(NotifyCode::START_MATCH, end) ? latest(end) : waitFor(end);
}

ResultCode CardTable::act(int seat, RoomAction action, const Value& fields) {
    return players_.at(seat).act(action, fields).result;
}

ResultCode CardTable::play(int seat, const std::string& played) {
    return act(seat, RoomAction::SUBMIT_TURN, Value::object({{"cards", toValue(cards(played))}}));
}

ResultCode CardTable::submitSuites(int seat, const Texts& suites) {
    Value lists = Value::array();
    for (const std::string& suite : suites) lists.push(toValue(cards(suite)));
    return act(seat, RoomAction::SUBMIT_SUITE, Value::object({{"suites", lists}}));
}

void CardTable::leadUnopposed(int seat, const Texts& plays) {
    for (const std::string& played : plays) {
        EXPECT_EQ(play(seat, played), accepted) << played;
        // Compares addresses, not texts, so a repeated play is not taken for the last one. Nobody
        // passes after the last play, as it may have ended the match.
        if (&played != &plays.back()) passUntilNewRound();
    }
}

void CardTable::passUntilNewRound() {
    // Only the seat whose turn it is can pass, and nobody can once a new round has opened.
    for (int attempt = 0; attempt < 2 * std::ssize(players_); ++attempt) {
        // Refusals are expected, so results are ignored. With three players and seat 1 leading,
        // seats 0 and 1 are refused, 2 and then 0 pass, and the last two attempts fail in the new
        // round.
        players_[attempt % players_.size()].act(RoomAction::PASS_TURN);
    }
}

Value CardTable::reconnect(int seat) {
    EXPECT_TRUE(players_.at(seat).reconnect().succeeded());
    return players_[seat].ask(RequestCode::GET_ROOM_INFO, Value::object({{"roomId", 1}})).payload;
}

std::size_t CardTable::arrivalOf(Code code) {
    const auto& inbox = players_.front().inbox();
    // The distance from rend is a position counted from one: a latest match at index 2 of five
    // messages gives 3. Without a match the search returns rend, which gives 0.
    return inbox.rend() -
           std::find_if(inbox.rbegin(), inbox.rend(), [&](const Message& message) { return message.notifies(code); });
}

bool CardTable::cameInOrder(Code first, Code second) {
    return arrivalOf(first) > 0 && arrivalOf(first) < arrivalOf(second);
}

Value CardTable::recordOf(const Value& payload, int seat) {
    const Value users = decode(payload["users"]);
    for (const Value& user : users.items()) {
        if (user["id"] == players_.at(seat).id()) return user;
    }
    return {};
}

Cards CardTable::shownCards(int seat) {
    // The extra field is JSON text that holds the cards as JSON text again, hence two decodings.
    return cardsFrom(decode(decode(result(seat)["extra"])["cards"])).value();
}

Stakes CardTable::gains() {
    Stakes won;
    // A fresh Account holds the opening balance, so this is the net change in stakes. A test that
    // sets koin by hand shifts the result by as much.
    for (const ScriptedPlayer& player : players_) won.push_back((player.account().koin - Account{}.koin) / stake);
    return won;
}

}  // namespace vemora::server
