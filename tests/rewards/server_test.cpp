#include "server/server_fixture.h"

namespace vemora::server {
namespace {

using RewardServer = ServerTest;

Value waitingFor(ScriptedPlayer& player) {
    const Value counts = player.ask(RequestCode::GET_USER_MESSAGE_COUNT).payload;
    return Value::array({counts["countMsg"], counts["countTask"], counts["countAchi"], counts["countCons"]});
}

TEST_F(RewardServer, CountsWhatWaitsPaysNothingUnearnedAndRemembersClaims) {
    const Value secondDay = Value::object({{"type", 0}, {"value", "2"}}), firstWin = Value::object({{"id", 101}});
    {
        ScriptedPlayer alice(server, "alice");
        EXPECT_EQ(alice.ask(RequestCode::CLAIM_REWARD, secondDay).result, ResultCode::INVALID_CLAIM_VALUE);
        EXPECT_EQ(alice.ask(RequestCode::GET_ACHIEVEMENT_BONUS, firstWin).result, ResultCode::INVALID_CLAIM_VALUE);
        server.matchFinished.emit({.account = alice.account(), .zoneId = 9, .gain = 1});
        EXPECT_EQ(waitingFor(alice), Value::array({1, 1, 1, 0}));
        EXPECT_EQ(alice.notified(NotifyCode::ACHIEVEMENT_UNLOCK).size(), 1u);
        EXPECT_TRUE(alice.ask(RequestCode::GET_ACHIEVEMENT_BONUS, firstWin).succeeded());
    }
    clock.advance(24 * 3'600'000);
    InProcessServer restarted(clock, 1, server.save());
    ScriptedPlayer alice(restarted, "alice");
    EXPECT_EQ(waitingFor(alice), Value::array({2, 0, 0, 1}));
    EXPECT_EQ(alice.ask(RequestCode::GET_ACHIEVEMENT_BONUS, firstWin).result, ResultCode::ALREADY_CLAIMED);
    EXPECT_TRUE(alice.ask(RequestCode::CLAIM_REWARD, secondDay).succeeded());
    EXPECT_EQ(alice.ask(RequestCode::CLAIM_REWARD, secondDay).result, ResultCode::ALREADY_CLAIMED);
    EXPECT_EQ(alice.account().koin, 2'030'000);
}

}  // namespace
}  // namespace vemora::server
