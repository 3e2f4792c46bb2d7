/*
 * Draws weighted random entries and keeps short histories, a player's spins in the account and a
 * machine's jackpots in the server's state, under the same key.
 */
#include "server/machines/spins.h"

#include <fmt/chrono.h>

namespace vemora::server {
namespace {

constexpr std::size_t logLength = 50;
constexpr std::time_t vietnamOffset = 7 * 3600;

int drawOne(Random& random, const Value::Array& entries) {
    std::int64_t total = 0;
    for (const Value& entry : entries) total += numberOf(entry, "weight");
    // With weights 5, 3 and 2 the ticket is 1 to 10; a ticket of 6 falls to 1, then to -2, and
    // gives number 2. It cannot exceed the total, so the loop ends within the list.
    std::int64_t ticket = random.between(1, static_cast<int>(total));
    int number = 0;
    while (ticket > 0) ticket -= numberOf(entries[number++], "weight");
    return number;
}

}  // namespace

std::vector<int> drawByWeight(Dealer& dealer, const std::string& game, const Value& entries, int count) {
    // The roll is all zeros, except for what a test has fixed.
    std::vector<int> numbers = dealer.roll(game, count, 0, 0);
    for (int& number : numbers) {
        if (number == 0) number = drawOne(dealer.random(), entries.items());
    }
    return numbers;
}

void SpinLog::addSpin(Account& player, Value spin) {
    // One counter serves all machines, so spin ids do not repeat between them.
    Value& lastId = server_.state["lastSpinId"];
    lastId = lastId.toInteger().value_or(0) + 1;
    prepend(player.state[shelf_], spin.set("id", lastId));
}

void SpinLog::addJackpot(const Account& winner, Money bet, Money win) {
    prepend(server_.state[shelf_], Value::object({{"displayName", winner.displayName}, {"bet", bet}, {"win", win}}));
}

void SpinLog::prepend(Value& list, Value entry) const {
    // The clock counts milliseconds. The offset is added before gmtime, so the time zone of the
    // host does not matter.
    entry.set("time", fmt::format("{:%d/%m/%Y %H:%M:%S}", fmt::gmtime(server_.now() / 1000 + vietnamOffset)));
    Value::Array entries = list.items();
    entries.insert(entries.begin(), std::move(entry));
    if (entries.size() > logLength) entries.resize(logLength);
    list = std::move(entries);
}

}  // namespace vemora::server
