/*
 * Offers a fixed list of prizes for gold and serves their pictures. The configuration tells the
 * client where to fetch the picture pack and how much gold must remain after a purchase; redeem
 * checks the same minimum, takes the gold, numbers the redemption and records it in the account.
 * Cards are answered with their details at once, gifts with a waiting status.
 */
#include "server/payment/prizes.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/core/calendar.h"
#include "server/core/server.h"

namespace vemora::server {
namespace {

using net::ConfigType;

constexpr char packPath[] = "/prizes/Reward.zip";
/// Raise it when a picture changes, so that clients fetch the pack again.
constexpr int packVersion = 1;
constexpr Money minimumBalance = 10'000;
constexpr std::size_t historyKept = 50;
// Names two things: the player's history in the account and the number of all redemptions in the
// server's state.
constexpr char historyKey[] = "redemptions";

enum class Status { waiting = 0, delivered = 2 };

struct Prize {
    int id;
    const char* name;
    Money gold;
    const char* image;
    Status status;  ///< A card is delivered at once; a gift waits for an operator.
};
constexpr Prize prizes[] = {
    {1, "Thẻ Vemora 20K", 50'000, "card_20", Status::delivered},
    {2, "Thẻ Vemora 50K", 120'000, "card_50", Status::delivered},
    {3, "Thẻ Vemora 100K", 240'000, "card_100", Status::delivered},
    {4, "Thẻ Vemora 500K", 1'200'000, "card_500", Status::delivered},
    {5, "Đèn lồng Hội An", 80'000, "lantern", Status::waiting},
    {6, "Hộp quà Tết", 400'000, "hamper", Status::waiting},
    {7, "Cúp Thần Bài", 2'000'000, "trophy", Status::waiting},
    {8, "Rương Phát Tài", 5'000'000, "chest", Status::waiting},
};

Value dataAnswer(Value data) {
    return Value::object({{"data", std::move(data)}});
}

Answer catalogue(const Request&) {
    Value list = Value::array();
    for (const Prize& prize : prizes) {
        list.push(Value::object(
            {{"id", prize.id}, {"name", prize.name}, {"gold", prize.gold}, {"image", prize.image}, {"type", 0}}));
    }
    return dataAnswer(std::move(list));
}

/// The build leaves the pack in the data folder, beside the folder of the programs.
WebReply pack(const WebCall&) {
    std::error_code ignored;
    // The path comes from the running program, so the working directory does not matter.
    // /proc/self/exe is a Linux link.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    std::ostringstream archive;
    archive << std::ifstream(programs.parent_path() / "data/server/Reward.zip", std::ios::binary).rdbuf();
    // Copying from a file that could not be opened, or is empty, puts the stream in a failed
    // state, and the answer is then not found.
    return archive ? WebReply{.contentType = "application/zip", .body = archive.str()} : WebReply::notFound();
}

}  // namespace

Prizes::Prizes(Server& server) : Module(server) {
    on(RequestCode::GET_CONFIG, ConfigType::REWARD_CONFIG, [this](const Request&) {
        return dataAnswer(Value::object({{"version", packVersion}, {"link", server_.options.webAddress + packPath}}));
    });
    on(RequestCode::GET_CONFIG, ConfigType::CASHOUT_CHANNEL, [](const Request&) {
        return dataAnswer(Value::object({{"userMin", minimumBalance}}));
    });
    on(RequestCode::REWARD_LIST, catalogue);
    on(RequestCode::CASH_OUT, &Prizes::redeem);
    on(RequestCode::CASHOUT_HISTORY,
       [](const Request& request) { return dataAnswer(request.account.stored(historyKey).items()); });
    route(packPath, pack);
}

Answer Prizes::redeem(const Request& request) {
    Account& account = request.account;
    const auto prize = std::ranges::find(prizes, request.number("id"), &Prize::id);
    if (prize == std::end(prizes)) return ResultCode::CASHOUT_ITEM_NOT_EXIST;
    if (request.number("quantity") != 1) return ResultCode::BAD_REQUEST;
    // With 40'000 gold a prize of 50'000 is refused here; with 55'000 it is refused by the next
    // check, which wants 60'000.
    if (account.gold < prize->gold) return ResultCode::INVALID_GOLD;
    if (account.gold < prize->gold + minimumBalance) return ResultCode::INVALID_BALANCE;
    // Every check comes before this line, so a refused request costs nothing.
    account.adjust(ChipType::gold, -prize->gold);

    Value& count = server_.state[historyKey];
    count = count.toInteger().value_or(0) + 1;
    // The first redemption is DEMO-0001; after 9999 the number simply grows to five digits.
    const std::string code = fmt::format("DEMO-{:04}", *count.toInteger());
    const std::string date = LocalTime(server_.now()).text();
    const bool isCard = prize->status == Status::delivered;

    Value::Array history = account.stored(historyKey).items();
    history.insert(history.begin(), Value::object({{"code", code},
                                                   {"item", prize->name},
                                                   {"gold", prize->gold},
                                                   {"status", prize->status},
                                                   {"requestDate", date},
                                                   {"processDate", isCard ? date : ""}}));
    if (history.size() > historyKept) history.pop_back();
    account.state[historyKey] = std::move(history);

    // Built for a gift too, but answered for a card alone. The serial is the redemption's code, so
    // the history entry leads to the card.
    const Value card = Value::object({{"serial", code}, {"pin", "0000 0000 0000"}, {"expire", "23:59:59 31/12/2099"}});
    return Value::object(
        {{"gold", account.gold}, {"status", prize->status}, {"card", isCard ? Value::array({card}) : Value()}});
}

}  // namespace vemora::server
