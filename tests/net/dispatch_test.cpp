/*
 * Checks which listener an incoming frame reaches and with which arguments. Frames are built as
 * JSON or bytes, pass through the client's reader, and end in the vectors that hear() fills or in
 * listeners that a test registers itself. The lookup depends on the current game, on the order of
 * registrations and on which are still live; what the readers do with missing or bad fields then
 * decides whether the listener is called at all.
 */
#include "client_fixture.h"
#include "net/account.h"
#include "net/games/comparing.h"
#include "net/games/dice.h"
#include "net/games/shedding.h"
#include "net/games/slot.h"
#include "net/lobby.h"
#include "net/rewards.h"

namespace vemora::net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Requests need a socket, so each test starts logged in. This replaces any SetUp() of the base,
// which would have to be called from here if it had work to do.
class Dispatch : public ClientFixture {
    void SetUp() override { logIn(); }
};

TEST_F(Dispatch, TheNewestLiveRegistrationIsCalledEvenWithinOnePass) {
    std::string order;
    const auto noting = [&](char name) { return [&order, name] { order += name; }; };
    const auto oldest = client.addNotificationListener(onLevelUpDone, noting('a'));
    auto middle = client.addNotificationListener(onLevelUpDone, noting('b'));
    // Cancels itself while it runs and still uses its captures afterwards, so the client must keep
    // the callable alive until it returns.
    Subscription newest = client.addNotificationListener(onLevelUpDone, [&] {
        newest.cancel();
        scope += client.addNotificationListener(onAchievementUnlock, noting('d'));
        order += 'c';
    });
    middle.cancel();
    // Three pushes in one arrival: the first 50 reaches the newest and gives c, 52 reaches the
    // listener registered a moment ago and gives d, and the second 50 falls back to the oldest, a.
    // A lookup made once for the whole arrival would miss both changes.
    arrive(buildVeltUpdate(50, {}) + buildVeltUpdate(52, {}) + buildVeltUpdate(50, {}));
    EXPECT_EQ(order, "cda");
    // The oldest and the one registered during the pass are left.
    EXPECT_EQ(client.listenerCount(), 2U);
}

TEST_F(Dispatch, AFallbackIsHeardOnlyWhileNoOtherRegistrationIsLiveWhenEverItWasMade) {
    std::string order;
    const std::size_t unheard = client.unheardAnswerCount();
    auto scene = client.addRequestListener(onUpdateAvatarDone, [&](ResultCode) { order += 's'; });
    // Registered later than the scene's listener and yet passed over while that one lives, so the
    // rule of the newest does not hold for fallbacks.
    const auto fallback = client.addRequestFallback(onUpdateAvatarDone, [&](ResultCode) { order += 'f'; });
    for (int asked = 0; asked < 2; ++asked) {
        client.updateAvatar("1");
        answer(RequestCode::UPDATE_AVATAR);
        // The first round cancels the scene, so the second answer goes to the fallback. The second
        // round cancels it again, which has to be harmless.
        scene.cancel();
    }
    EXPECT_EQ(order, "sf");
    EXPECT_EQ(client.unheardAnswerCount(), unheard);
}

TEST_F(Dispatch, TheCurrentGamesCodesWinOverCommonOnes) {
    auto& jackpots = hear(onActionsInLobbyDone);
    auto& deals = hear(onStartedMatchDone);
    auto& states = hear(dice::onRoomStateChangedDone);
    auto& rounds = hear(dice::onStartedMatchDone);
    auto& passes = hear(onPassTurnDone);
    auto& bets = hear(onUserSetBetDone);
    const auto heardIn = [&](std::optional<GameKey> game) {
        if (game) client.setCurrentGame(*game);
        // One payload holds the fields of all four codes' readers, so a zero in the table means
        // that the code went elsewhere and not that a field was missing.
        for (const int code : {14, 6, 12, 38}) notify(code, R"({"room": {"state": 1}, "userId": 7, "bet": 1})");
        // Empties each vector in place, so that every row counts its own four pushes; the
        // references from hear() stay valid.
        const auto take = [](auto& calls) { return std::exchange(calls, {}).size(); };
        return std::vector{take(jackpots), take(deals), take(states), take(rounds), take(passes), take(bets)};
    };
    // Has to come first, as no later row takes the game away again. In XOCDIA the two codes heard
    // here go to the dice listeners instead; SAM_SOLO adds the pass and leaves those two alone.
    EXPECT_THAT(heardIn({}), ElementsAre(1, 1, 0, 0, 0, 0));
    EXPECT_THAT(heardIn(GameKey::XOCDIA), ElementsAre(0, 0, 1, 1, 0, 1));
    EXPECT_THAT(heardIn(GameKey::SLOT), ElementsAre(1, 1, 0, 0, 0, 0));
    EXPECT_THAT(heardIn(gameKeyOf("SAM_SOLO")), ElementsAre(1, 1, 0, 0, 1, 0));
    EXPECT_THAT(heardIn(GameKey::PHOM), ElementsAre(1, 1, 0, 0, 0, 0));
    EXPECT_THAT(heardIn(GameKey::BACAY), ElementsAre(1, 1, 0, 0, 0, 1));
    EXPECT_THAT(heardIn(GameKey::BACAY_GA), ElementsAre(1, 1, 0, 0, 0, 0));
}

TEST_F(Dispatch, AFailingAnswerWithholdsSomeFieldsAndHandsOverOthers) {
    auto& joins = hear(onJoinRoomDone);
    client.joinRoom(1000, ChipType::gold);
    // The answer does carry users and a room, but with this result both are withheld.
    answer(RequestCode::JOIN_ROOM, R"({"users": [{"id": 1}], "room": {"id": 2}})", ResultCode::INVALID_CHIP);
    EXPECT_THAT(std::get<1>(joins.at(0)), IsEmpty());
    EXPECT_FALSE(std::get<2>(joins.at(0)));

    auto& statistics = hear(onGetUserStatDone);
    for (int asked = 0; asked < 2; ++asked) client.getUserStat(7);
    // Statistics are the opposite: they are handed over in spite of the error. In the next answer
    // the result is a success, yet the user id is withheld because it comes without data.
    answer(RequestCode::GET_USER_STAT, R"({"data": "[{\"win\": 3}]", "userid": 7})", ResultCode::BAD_REQUEST);
    answer(RequestCode::GET_USER_STAT, R"({"userid": 7})");
    EXPECT_EQ(std::get<1>(statistics.at(0)).value().at(0).win, 3);
    EXPECT_EQ(std::get<2>(statistics.at(0)), 7);
    EXPECT_FALSE(std::get<2>(statistics.at(1)));

    auto& actions = hear(onUpdatePeersDone);
    client.takeCard();
    answer(RequestCode::UPDATE_PEERS, R"({"type": 209})", ResultCode{209});
    EXPECT_THAT(actions, ElementsAre(std::tuple(GameResult::CANNOT_TAKE_CARD, RoomAction::TAKE_CARD)));

    auto& registrations = hear(onRegisterDone);
    // The same result over the socket finds no listener; registrations are made with an HTTP call.
    answer(RequestCode::REGISTER);
    EXPECT_THAT(registrations, IsEmpty()) << "only HTTP answers a registration";
}

TEST_F(Dispatch, APlayerIsNamedByIdOrByRecord) {
    client.setCurrentGame(GameKey::TLMN);
    auto& turns = hear(onSubmitedTurnDone);
    // The first push nests the player as JSON text and sends the cards as a list; the second is
    // flat, with numbers as text and the cards as JSON text. Both must give the same turn.
    notify(11, R"({"user": "{\"id\": 7, \"remainCardCount\": 4}", "cards": [{"card": "13", "face": 4}]})");
    notify(11, R"({"userId": "7", "remainCardCount": "4", "cards": "[{\"card\": 13, \"face\": 4}]"})");
    ASSERT_THAT(turns, SizeIs(2));
    for (const auto& [turn] : turns) {
        EXPECT_EQ(turn.userId, 7);
        EXPECT_EQ(turn.remainCardCount, 4);
        EXPECT_EQ(turn.cards, (Cards{{13, 4}}));
    }
}

TEST_F(Dispatch, ANotificationNeedsAllButItsOptionalArguments) {
    client.setCurrentGame(GameKey::PHOM);
    auto& draws = hear(onUserGetCardDone);
    auto& takes = hear(onUserTakeCardDone);
    auto& arrivals = hear(onJoinedRoomDone);
    auto& money = hear(onUpdatedMoneyDone);
    // A draw may come without its card, since other players' cards can be hidden; the listener
    // gets an empty optional. The next three each lack something required: card 14 is one past the
    // 13 read above, the user list is broken JSON, and the last frame has no payload.
    notify(29, R"({"userId": 7})");
    notify(30, R"({"userId": 7, "card": {"card": 14, "face": 1}})");
    notify(1, R"({"users": "[{"})");
    arrive(hex("02 08 00 00 00 00 00 00"));
    EXPECT_THAT(draws, ElementsAre(std::tuple(7, std::optional<CardValue>())));
    EXPECT_THAT(takes, IsEmpty());
    EXPECT_THAT(arrivals, IsEmpty());
    EXPECT_THAT(money, IsEmpty());
}

TEST_F(Dispatch, ASpinThatCannotBeShownIsStillAnswered) {
    auto& answers = hear(slot::onUpdatePeersDone);
    for (int asked = 0; asked < 2; ++asked) client.takeCard();
    answer(RequestCode::UPDATE_PEERS, R"({"type": 202, "chips": 9, "result": {
        "slots": {"faces": [[6, 6, 6, 6, 1], [2, 6, 6, 4, 1], [7, 1, 7, 7, 7]]},
        "payLines": [{"line": 3, "matched": [10, 15, -1, 14]}, {"line": 21}]}})");
    // A single face of 8 makes the grid unusable. The spin is left out, but the listener is still
    // called, so whoever waits for the answer is not left waiting.
    answer(RequestCode::UPDATE_PEERS, R"({"type": 202, "result": {
        "slots": {"faces": [[6, 6, 6, 6, 1], [2, 6, 6, 4, 1], [7, 1, 7, 7, 8]]}}})");
    const auto spin = std::get<2>(answers.at(0)).spin.value();
    ASSERT_THAT(spin.payLines, SizeIs(1));
    EXPECT_THAT(spin.payLines[0].matched, ElementsAre(10, 14));
    EXPECT_FALSE(std::get<2>(answers.at(1)).spin);
}

}  // namespace
}  // namespace vemora::net
