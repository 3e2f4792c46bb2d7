/*
 * Feeds the server malformed fields and checks the shape of its answers, not their verdicts. One
 * test sweeps request numbers, the other sweeps room actions in the zones the server lists; both
 * fill a fixed list of field names with one junk value at a time.
 */
#include "server/lobby/zones.h"
#include "server_fixture.h"

namespace vemora::server {
namespace {

using HostileClient = ServerTest;

/// A payload in which every field that handlers commonly read holds `junk`.
Value everyFieldHolding(const Value& junk) {
    Value payload = Value::object();
    for (const char* field : {"type", "userId", "lobbyId", "zone_id", "gameId", "bet", "pot", "amount", "id",
                              "chipType", "message", "cards", "suite", "suites", "line", "value"}) {
        payload.set(field, junk);
    }
    return payload;
}

// The integers lie at the edges of 64 bits, where adding or negating can overflow, and 1e300 is a
// double too large for an integer.
const Value::Array junkValues{Value(), -1, INT64_MAX, INT64_MIN, 1e300, "x", Value::array({Value::array({0})})};

TEST_F(HostileClient, EveryRequestIsAnsweredOnceWhateverItHolds) {
    ScriptedPlayer player(server, "linh");
    for (const Value& junk : junkValues) {
        for (int number = Code(RequestCode::GET_USER_INFO).value; number < 110; ++number) {
            // Answers to earlier requests would be counted too if the inbox were kept.
            player.clearInbox();
            player.ask(RequestCode(number), everyFieldHolding(junk));
            EXPECT_EQ(std::ranges::count_if(player.inbox(), &Message::isAnswer), 1) << number;
        }
    }
}

TEST_F(HostileClient, EveryActionInEveryZoneIsAnsweredWithItsType) {
    ScriptedPlayer player(server, "linh");
    for (const Zone& zone : zones()) {
        // Topped up per zone, so that stakes lost in one zone cannot make the next join fail.
        player.account().gold = 1'000'000;
        ASSERT_TRUE(player.join(zone.name, 1000, ChipType::gold).succeeded()) << zone.name;
        for (int type = Code(RoomAction::KICK_USER).value; type <= Code(RoomAction::GET_USER_HISTORY).value; ++type) {
            for (const Value& junk : junkValues) {
                EXPECT_EQ(player.act(RoomAction(type), everyFieldHolding(junk)).payload["type"], Value(type))
                    << zone.name;
            }
        }
        pass(2000);
    }
}

}  // namespace
}  // namespace vemora::server
