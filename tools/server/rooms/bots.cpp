#include "server/rooms/bots.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/account/statistics.h"
#include "server/core/server.h"
#include "server/lobby/zones.h"

namespace vemora::server {
namespace {

struct Person {
    const char* name;
    const char* avatar;
};

constexpr Person people[] = {
    {"Minh Anh", "f1"}, {"Quốc Bảo", "m1"}, {"Thu Hà", "f2"},   {"Gia Huy", "m2"},  {"Ngọc Lan", "f3"},
    {"Anh Tuấn", "m3"}, {"Mai Chi", "f4"},  {"Văn Nam", "m4"},  {"Kim Ngân", "f5"}, {"Chú Tư", "m1"},
    {"Cô Ba", "f1"},    {"Hải Long", "m2"}, {"Bảo Trâm", "f2"}, {"Duy Khoa", "m3"}, {"Mỹ Linh", "f3"},
    {"Tấn Lộc", "m4"},  {"Hồng Vân", "f4"}, {"Bác Sáu", "m1"},  {"Út Hoa", "f5"},   {"Đình Phú", "m2"},
};

void inventPast(Account& bot, Random& random) {
    using enum AchievementType;
    const int zeal = random.between(4, 16);
    for (const Zone& zone : zones()) {
        const int played = random.between(5, zeal * zeal);
        const int won = played * random.between(30, 60) / 100;
        Standing standing{{{PLAY, played}, {WIN, won}, {LOSS, played - won}}};
        if (zone.feat != DRAW) standing.counts[zone.feat] = won / 8;
        setStanding(bot, zone.id, standing);
    }
    bot.koin = Money{zeal} * random.between(2000, 9000) * 100;
    bot.gold = Money{zeal} * random.between(400, 2000) * 100;
}

}  // namespace

void ensureBots(Accounts& accounts) {
    if (std::ranges::any_of(accounts.all(), &Account::isBot)) return;
    Random random(std::size(people));  // The same people whatever the server's seed.
    for (const auto& [name, avatar] : people) {
        Account& bot = accounts.add({.displayName = name, .avatar = avatar, .gender = *avatar == 'm', .isBot = true});
        bot.username = fmt::format("bot_{}", bot.id);
        inventPast(bot, random);
    }
}

Account* pickBot(Server& server, ChipType currency, Money funds, const std::function<bool(const Account&)>& isFree) {
    std::vector<Account*> free = server.accounts.all();
    std::erase_if(free, [&](const Account* account) { return !account->isBot || !isFree(*account); });
    if (free.empty()) return nullptr;
    Account* bot = server.dealer.random().pick(free);
    if (bot->balance(currency) < funds) bot->adjust(currency, funds);
    return bot;
}

}  // namespace vemora::server
