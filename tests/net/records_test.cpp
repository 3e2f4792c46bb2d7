/*
 * Turns JSON text into the client's records and checks what the readers do with odd values.
 * Numbers may come as text and records as JSON text inside JSON; a value beyond its range is
 * clamped, emptied or dropped with its entry, depending on the field. No client is needed, as each
 * test calls the readers directly through decoded(). The last test goes the other way too and
 * writes records back to JSON.
 */
#include "client_fixture.h"
#include "net/games/mini_games.h"
#include "net/games/tai_xiu.h"
#include "net/promotion.h"
#include "net/reader.h"
#include "net/rewards.h"
#include "net/room_records.h"
#include "net/statistics.h"
#include "net/zones.h"

namespace vemora::net {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

template <typename T>
T decoded(std::string_view text) {
    return fromValue<T>(json(text));
}

TEST(Records, NumbersAreClampedAndAbsentIsNotZero) {
    // The amounts exceed the range in both directions and stop at its ends; 4e9 does the same for
    // a 32-bit order. Of the three cards one is left: face 5 is out of range and 3 is no record.
    // The text "false" must read as false, although it is not empty.
    const auto user = decoded<MatchResultUser>(R"({"chipChange": -1e300, "koin": "9223372036854775807", "order": 4e9,
        "isPlayer": 1, "owner": "false", "properties": {"suite_count": 0, "pot_bet_2": "500", "pot_bet_7": 1},
        "extra": "{\"cards\": \"[{\\\"card\\\": 1, \\\"face\\\": 2}, {\\\"card\\\": 1, \\\"face\\\": 5}, 3]\"}"})");
    EXPECT_EQ(user.chipChange, -maxMoney);
    EXPECT_EQ(user.koin, maxMoney);
    EXPECT_EQ(user.order, maxInt);
    EXPECT_FALSE(user.gold);
    EXPECT_TRUE(user.isPlayer);
    EXPECT_FALSE(user.owner);
    EXPECT_EQ(user.shownCards, (Cards{{1, 2}}));
    // A count of 0 was sent and is kept as 0, while user_bet was not sent and stays empty. Among
    // the bets, pot 2 is read from its key and pot 7 is left out.
    EXPECT_EQ(user.properties.value().suite_count, 0);
    EXPECT_FALSE(user.properties->user_bet);
    EXPECT_THAT(user.properties->pot_bet, ElementsAre(Pair(2, 500)));
}

TEST(Records, IndicesAreChecked) {
    const auto info = decoded<RoomInfo>(R"({"users": [{"properties": []}, {}, 5],
        "room": {"state": 5, "timeCountDown": -3, "slots": [{"pot": 0}, {"pot": 6}], "luckySlot": {"pot": 7}},
        "compareChi": ["{\"index\": \"3\", \"users\": \"[{}]\"}", {"index": 4}],
        "history": [{"faces": [1, 2, 7]}, {"faces": [1, 2]}, {"face": [0, 1, 1, 0], "mainPot": 2, "smallPot": 1}]})");
    // The entry 5 is no record and is skipped, which leaves two users.
    ASSERT_THAT(info.users, SizeIs(2));
    EXPECT_TRUE(info.users[0].properties) << "an empty record travels as an empty list";
    EXPECT_FALSE(info.users[1].properties);
    // An unknown state is emptied rather than clamped, since the nearest valid one would be a
    // wrong statement; a negative countdown simply means 0.
    EXPECT_FALSE(info.room.value().state);
    EXPECT_EQ(info.room->timeCountDown, 0);
    EXPECT_THAT(info.room->slots, SizeIs(1));
    EXPECT_FALSE(info.room->luckySlot);
    // Index 3, sent as text within a JSON text, is taken; index 4 is past the end.
    ASSERT_THAT(info.compareChi, SizeIs(1));
    EXPECT_THAT(info.compareChi[0].users, SizeIs(1));
    // A round needs its full set of valid faces: 7 is on no die, and two faces are too few. Only
    // the entry with four faces stays.
    ASSERT_THAT(info.history, SizeIs(1));
    EXPECT_EQ(info.history[0].smallPot, 0);

    EXPECT_TRUE(decoded<std::optional<LuckyWheelResult>>(R"({"vi": {"largFace": 12, "smallFace": 8}})"));
    // One result differs from the one above by a smallFace of 9 instead of 8, and that alone
    // empties the whole result.
    EXPECT_FALSE(decoded<std::optional<LuckyWheelResult>>(R"({"vi": {"largFace": 12, "smallFace": 9}})"));
    EXPECT_FALSE(decoded<std::optional<MiniPokerResult>>(R"({"cards": [{"card": 1, "face": 1}]})"));
    EXPECT_FALSE(decoded<TaiXiuPush>(R"({"vi": {"faces": [0, 1, 2]}})").vi);
}

TEST(Records, SomeFieldsHaveRulesOfTheirOwn) {
    // Here 0 counts as hot and only false does not, unlike the usual reading of numbers as truth
    // values.
    EXPECT_TRUE(decoded<ZoneRecord>(R"({"hot": 0})").hot);
    EXPECT_FALSE(decoded<ZoneRecord>(R"({"hot": false})").hot);
    // Only the text "1" marks a claim or a login. The number 1, true and "1.0" look alike but do
    // not count.
    const auto checkIn = decoded<CheckInState>(R"({"claimed": {"2": "1", "5": "0", "10": 1, "20": true, "all": "1.0"},
        "login_stats": {"2027-05-01": 1, "2027-05-02": "1", "2027-05-03": 1.0}})");
    EXPECT_THAT(checkIn.claimed, ElementsAre("2"));
    EXPECT_THAT(checkIn.login_stats, ElementsAre("2027-05-02"));
    std::string days = R"({"days": [{})";
    // Builds 40 days, of which 31 are kept.
    for (int day = 2; day <= 40; ++day) days += ", {}";
    EXPECT_THAT(decoded<CheckInMonth>(days + "]}").days, SizeIs(31)) << "a calendar has rows for 35 at most";
    // For type 214 even a ResultCode of 0 is a refusal. The two lines below show that the type
    // also decides which list the history field fills.
    EXPECT_TRUE(decoded<TaiXiuReply>(R"({"type": 214, "ResultCode": 0})").refusal);
    EXPECT_THAT(decoded<TaiXiuReply>(R"({"type": 222, "history": [{"id": 4}]})").userHistory, SizeIs(1));
    EXPECT_THAT(decoded<TaiXiuReply>(R"({"type": 23, "history": [{"faces": [1, 2, 3]}]})").history, SizeIs(1));
}

TEST(Records, CachedRecordsSurviveTheRoundTrip) {
    // The second zone lacks the optional fields. Written back as 0 or as empty text they would
    // make the values differ, so absent fields have to stay absent.
    const auto zones = json(R"([{"id": 7, "name": "SAM", "gameId": 1, "status": 2, "releaseDate": "1/2", "hot": true,
        "level": 3, "win": 4}, {"id": 8, "name": "", "gameId": 0, "status": 0, "hot": false}])");
    EXPECT_TRUE(toValue(fromValue<std::vector<ZoneRecord>>(zones)) == zones);
    const auto games = json(R"([{"id": 1, "name": "Card", "status": 1}])");
    EXPECT_TRUE(toValue(fromValue<std::vector<GameCategoryRecord>>(games)) == games);
    const auto rows = json(R"([{"zoneId": 7, "zoneDesc": "Sâm", "win": 1, "loss": 2, "level": 3,
        "archs": [{"actual": 5, "type": 1}, {"type": 0}]}])");
    EXPECT_TRUE(toValue(fromValue<std::vector<UserStatRow>>(rows)) == rows);
}

}  // namespace
}  // namespace vemora::net
