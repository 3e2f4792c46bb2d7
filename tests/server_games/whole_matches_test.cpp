/*
 * Runs each card game in the list at the bottom through two tests, one on whole matches and one on
 * bad requests. The first lets matches run to END_MATCH without a move from the seated player and
 * compares the sum of all balances before and after. The second sends malformed moves and has a
 * latecomer try to act in a match he only watches.
 */
#include "card_table.h"

namespace vemora::server {
namespace {

class EveryCardGame : public testing::TestWithParam<const char*> {};

Money moneyInTheWorld(Server& server) {
    Money sum = 0;
    for (const Account* account : server.accounts.all()) sum += account->koin;
    return sum;
}

/// One absent player among computer opponents; a Ba cây gà series counts as one match.
void playOut(CardTable& table, bool isSeries) {
    table.start();
    for (Value end = table.awaitEnd(); isSeries && end["specialty"] == 0;)
        end = table.waitFor(GameNotifyCode::END_MATCH);
}

TEST_P(EveryCardGame, MatchesEndByThemselvesAndMoneyIsConserved) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        // The third argument is 8 for seed 1, 1 for seed 2 and 2 for seed 3.
        CardTable table(GetParam(), 1, seed == 1 ? 8 : static_cast<int>(seed) - 1, seed);
        const Money before = moneyInTheWorld(table.server);
        for (int match = 0; match < 3; ++match) {
            // The std::string makes this compare the text; two const char* would compare
            // addresses.
            playOut(table, GetParam() == std::string("BACAY_GA"));
            ASSERT_EQ(moneyInTheWorld(table.server), before) << "seed " << seed << ", match " << match;
            ASSERT_EQ(table.result(0)["koin"], table[0].account().koin);
            table[0].clearInbox();
        }
    }
}

TEST_P(EveryCardGame, NonsenseAndWatchersAreRefused) {
    CardTable table(GetParam(), 1, 1);
    const Value junk = Value::array({Value::object({{"card", 99}, {"face", -1}}), "x", Value::array()});
    // The same junk goes under every card key, and the bet is the largest 64-bit number, which
    // overflows if anything is added to it.
    const Value nonsense = Value::object({{"cards", junk}, {"suites", junk}, {"suite", junk}, {"bet", INT64_MAX}});
    const auto tryNonsense = [&] {
        using enum RoomAction;
        for (const RoomAction action : {SUBMIT_TURN, SUBMIT_SUITE, ATTACH_CARD_TO_SUITE, USER_RAISE, USER_SET_BET}) {
            EXPECT_NE(table.act(0, action, nonsense), accepted) << static_cast<int>(action);
        }
    };
    tryNonsense();
    table.start();
    // Repeated because a running match takes other paths than a table at rest.
    tryNonsense();

    ScriptedPlayer late(table.server, "latecomer");
    late.join(GetParam(), CardTable::stake);
    for (int action = 203; action <= 218; ++action)
        EXPECT_FALSE(late.act(static_cast<RoomAction>(action)).succeeded()) << action;
    EXPECT_FALSE(late.ask(RequestCode::GET_ROOM_INFO).payload.contains("cards"));
    table.awaitEnd();
    // A new account's balance, so watching has neither paid nor cost him anything.
    EXPECT_EQ(late.account().koin, Account{}.koin);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Zones, EveryCardGame,
                         testing::Values("TLMN", "TLMNDL", "SAM", "PHOM", "BACAY", "BACAY_GA", "LIENG", "MAUBINH"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace vemora::server
