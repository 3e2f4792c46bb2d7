/*
 * Moves gold between players, changes gold into koin and lists the agents to whom gold can be
 * sent. The terms sent to clients come from the same constants that the checks use. A transfer
 * takes the full amount from the sender and credits the recipient with less; an agent is an
 * account like a player's, so listAgents gives out the ids that transfer expects.
 */
#include "server/payment/transfers.h"

#include <fmt/format.h>

#include "net/wire/http_paths.h"
#include "server/core/server.h"
#include "server/rooms/rooms.h"

namespace vemora::server {
namespace {

using net::ConfigType;

constexpr Money smallestTransfer = 10'000;
constexpr int percentArriving = 98;
constexpr Money smallestExchange = 1000;
constexpr Money chipsForOne = 10;

struct Agent {
    const char* name;
    const char* address;
};
constexpr Agent agents[] = {{"Mai Vàng", "Hà Nội"},
                            {"Đào Thắm", "Hải Phòng"},
                            {"Lộc Xuân", "Huế"},
                            {"Như Ý", "Đà Nẵng"},
                            {"Phát Tài", "Cần Thơ"}};

Router::Handler terms(double rate, Money minimum) {
    // Captured by value, because the handler outlives this call.
    return [=](const Request&) { return Value::object({{"data", Value::object({{"rate", rate}, {"min", minimum}})}}); };
}

Answer exchange(const Request& request) {
    Account& account = request.account;
    const Money amount = request.number("amount");
    // The lower limit also keeps out zero and negative amounts.
    if (amount < smallestExchange || amount > account.gold) return ResultCode::INVALID_GOLD;
    account.adjust(ChipType::gold, -amount);
    account.adjust(ChipType::koin, amount * chipsForOne);
    return Value::object({{"gold", account.gold}, {"koin", account.koin}});
}

}  // namespace

Transfers::Transfers(Server& server) : Module(server) {
    // Dividing by 100.0 gives 0.98; with a whole 100 it would be 0.
    on(RequestCode::GET_CONFIG, ConfigType::TRANSFER_GOLD, terms(percentArriving / 100.0, smallestTransfer));
    on(RequestCode::GET_CONFIG, ConfigType::RATE_GOLD_KOIN, terms(chipsForOne, smallestExchange));
    on(RequestCode::TRANSFER_GOLD, &Transfers::transfer);
    on(RequestCode::GOLD_TO_KOIN, exchange);
    route(apiPath(net::HttpURL::DEALER_CONFIG), &Transfers::listAgents);
}

Answer Transfers::transfer(const Request& request) {
    Account& sender = request.account;
    Account* recipient = server_.accounts.find(request.number("userId"));
    const Money amount = request.number("amount");
    if (!recipient || recipient == &sender) return ResultCode::INVALID_REG_USERNAME;
    // A sender who sits in a room cannot transfer; the recipient may be sitting in one.
    if (server_.module<Rooms>().roomOf(sender)) return ResultCode::TRANSFER_IN_PLAY_MOD;
    if (amount < smallestTransfer) return ResultCode::TRANSFER_SMALLER_MIN_VALUE;
    if (amount > sender.gold) return ResultCode::TRANSFER_OVER_MAX_VALUE;

    sender.adjust(ChipType::gold, -amount);
    // Multiplied before dividing, and rounded down: 10'001 arrives as 9800. The remainder is
    // credited to nobody.
    server_.credit(*recipient, ChipType::gold, amount * percentArriving / 100, UpdateMoneyTypeCode::TRANSFER_GOLD);
    return Value::object({{"gold", sender.gold}});
}

// An agent's account is made when it is first listed. It has no password, so nobody can log in to it.
WebReply Transfers::listAgents(const WebCall&) {
    Value list = Value::array();
    for (int number = 1; const Agent& agent : agents) {
        // The account is found again by the agent's place in the table, so reordering the table
        // would pair names with other agents' accounts. New agents belong at the end.
        const std::string username = fmt::format("agent #{}", number);
        Account* account = server_.accounts.findByName(username);
        if (!account)
            account = &server_.accounts.add({.username = username, .displayName = agent.name, .koin = 0, .gold = 0});
        list.push(Value::object({
            {"name", agent.name},
            {"tel", fmt::format("0000 000 {:03}", number++)},
            {"add", agent.address},
            {"fb", server_.options.webAddress + "/pages/welcome"},
            {"userId", account->id},
        }));
    }
    return WebReply::api(ResultCode::SUCCESS, Value::object({{"agency", list}}).dump());
}

}  // namespace vemora::server
