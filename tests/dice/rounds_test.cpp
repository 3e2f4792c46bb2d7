// What both games have in common, in both currencies.

#include "dice/dice_fixture.h"
#include "engine/engine.h"
#include "kit/glyphs.h"
#include "rules/chips.h"
#include "support/readability.h"

namespace vemora {
namespace {

using net::RequestCode;
using net::RoomAction;

struct Case {
    std::string game;
    ChipType currency;
};

// Amounts and labels follow from the case, so one test body serves both games and both currencies.
// A test calls sit and then awaitBetting; fixThrow has to come before the bowl is opened, and
// again for each later round whose outcome matters.
class Rounds : public DiceTest, public testing::WithParamInterface<Case> {
protected:
    const bool isBauCua = GetParam().game == "BAUCUA";
    const bool isXu = GetParam().currency == ChipType::koin;
    const Money start = isXu ? 2'000'000 : 500'000;
    const Money smallChip = isXu ? 5000 : 500;
    // Four small chips: 20,000 in Xu and 2,000 in Ruvo, which the labels below must match.
    const Money secondChip = 4 * smallChip;
    const char* secondLabel = isXu ? "20K" : "2K";
    /// The picture of one die of the fixed throw, and how often it shows without it.
    const char* die = isBauCua ? "dice_1" : "vi_0";
    const int diceOnFelt = isBauCua ? 0 : 8;

    /// Door 1 pays once, and door 2 loses.
    void fixThrow() {
        // In bầu cua door 1 comes up on one die and door 2 on none; in xóc đĩa two discs of each
        // face make door 1 win.
        server.dealer.fixNextRoll(GetParam().game, isBauCua ? std::vector{1, 5, 6} : std::vector{0, 1, 1, 0});
    }
    void sit() {
        server.dealer.fixNextRoll("BAUCUA_LUCKY", {noLuckyDoor});
        sitDown(GetParam().game, {.bots = 0}, 1000, GetParam().currency);
    }
    bool showsDice() { return countImage(die) > diceOnFelt; }
};

INSTANTIATE_TEST_SUITE_P(Dice, Rounds,
                         testing::Values(Case{"BAUCUA", ChipType::koin}, Case{"BAUCUA", ChipType::gold},
                                         Case{"XOCDIA", ChipType::koin}, Case{"XOCDIA", ChipType::gold}),
                         [](const auto& info) {
                             return info.param.game + (info.param.currency == ChipType::koin ? "Xu" : "Ruvo");
                         });

TEST_P(Rounds, AreRefusedClearedWonAndLost) {
    sit();
    EXPECT_TRUE(hasText(isXu ? "Bàn Xu" : "Bàn Ruvo")) << describe();
    EXPECT_FALSE(hasText("HỦY CƯỢC"));
    bet(1);
    EXPECT_TRUE(hasText(isBauCua ? "Nhà cái chưa nhận cược!!!" : "Nhà cái ngừng nhận cược!!!")) << describe();
    expectBalance(start);

    awaitBetting();
    EXPECT_TRUE(hasText(isBauCua ? "Bắt đầu nhận cược" : "bắt đầu nhận cược"));
    EXPECT_TRUE(hasText("20"));
    for (const int door : {3, 4, 6}) {
        bet(door);
        EXPECT_EQ(server.network.last({RequestCode::UPDATE_PEERS, RoomAction::USER_SET_BET})["pot"], door);
    }
    expectBalance(start - 3 * smallChip);
    // With no stakes twelve zeros show. The bets on three doors turn six of them into amounts, and
    // clearing brings all twelve back.
    EXPECT_EQ(countText("0"), 6);
    tapText("HỦY CƯỢC");
    step(500);
    expectBalance(start);
    EXPECT_EQ(countText("0"), 12);
    EXPECT_TRUE(chips().empty());

    fixThrow();
    bet(2);
    bet(1, secondLabel);
    awaitResult();
    // In Xu: 2,000,000 + 20,000 won on door 1 - 5,000 lost on door 2 = 2,015,000. The balance is
    // settled already, while the chips have yet to move.
    expectBalance(start + secondChip - smallChip);
    EXPECT_TRUE(hasImage("char_plus"));
    EXPECT_EQ(chips().size(), 2u) << "The stakes; the pay-in waits behind the house's name";
    step(1500);
    EXPECT_EQ(chips().size(), 1u) << "The house has taken the losing chip";
    step(1000);
    EXPECT_EQ(chips().size(), 2u) << "The pay-in has come out";
    // This makes 3,300 ms since the result: the stake and its pay-in have reached the seat
    // together, and 200 ms later both are gone.
    step(800);
    EXPECT_EQ(chipsNear(seat(1).centre, 40), 2);
    step(200);
    EXPECT_TRUE(chips().empty());
    EXPECT_TRUE(showsDice());

    awaitBetting();
    EXPECT_FALSE(showsDice() || hasImage("effect_small"));
    EXPECT_EQ(countText("0"), 12);
    fixThrow();
    bet(2);
    awaitResult();
    // The second chip is still chosen from the round before, so door 2 takes 20,000 of the
    // 2,015,000 Xu and leaves 1,995,000.
    expectBalance(start - smallChip);
}

TEST_P(Rounds, RefuseABetBeyondTheBalance) {
    auto& alice = server.makeAccount("alice");
    // One short of the second chip: 19,999 in Xu, which would still cover a small chip.
    alice.koin = alice.gold = secondChip - 1;
    sit();
    awaitBetting();
    bet(1, secondLabel);
    EXPECT_TRUE(hasText("Tiền cược không hợp lệ!!!"));
    EXPECT_TRUE(chips().empty());
    expectBalance(secondChip - 1);
}

TEST_P(Rounds, CanBeJoinedInEveryState) {
    // What a newcomer must find on the table, at a time in ms after it was opened.
    struct Moment {
        double time;
        const char* notice;
        std::size_t chips;
        bool showsDice;
    };
    const Moment moments[] = {{500, isBauCua ? "Bắt đầu xóc" : "bắt đầu xóc", 0, false},
                              {8000, "HỦY CƯỢC", 2, false},
                              {23'500, "Ngừng nhận cược", 0, false},
                              {28'000, "Mở bát", 0, true},
                              {33'200, "Đợi ván mới", 0, false}};
    loginAs("alice");
    fixThrow();
    server.module<server::Rooms>().company.bots = 0;
    server::ScriptedPlayer bob(server, "bobby");
    bob.join(GetParam().game, 1000, GetParam().currency);
    const auto opened = server.now();
    const auto betting = server.timers.after(5000, [&] {
        // A small and a second chip make 25,000 in Xu, hence the two chips and the label 25K
        // expected below.
        bob.act(RoomAction::USER_SET_BET, Value::object({{"pot", 2}, {"bet", smallChip + secondChip}}));
    });

    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.notice);
        // Joining takes time as well, so each step covers just what is left until the moment. The
        // moments must stay in rising order, or the step would be negative.
        step(moment.time - static_cast<double>(server.now() - opened));
        joinTable(*this, GetParam().game, 1000, GetParam().currency);
        EXPECT_TRUE(hasText(moment.notice)) << describe();
        EXPECT_EQ(chips().size(), moment.chips);
        // The total outlives the chips: it is still written on the door at 33,200, when none of
        // them is left.
        EXPECT_EQ(hasText(isXu ? "25K" : "2,500"), moment.time > 5000);
        EXPECT_EQ(showsDice(), moment.showsDice);
        EXPECT_EQ(hasImage("effect_small"), moment.showsDice);
    }
}

TEST_P(Rounds, AreRestoredAfterACutConnection) {
    sit();
    awaitBetting();
    fixThrow();
    bet(1, secondLabel);
    stayAwayFor(500);
    EXPECT_EQ(chips().size(), 1u);
    tapText("HỦY CƯỢC");
    step(500);
    EXPECT_TRUE(chips().empty()) << "A restored chip is still the player's own";

    bet(1);
    // The client misses the rest of this round and comes back in the betting of the next. The
    // second chip was still chosen, so door 1 has meanwhile won 20,000 in Xu.
    stayAwayFor(roundTime);
    EXPECT_TRUE(hasText("HỦY CƯỢC")) << describe();
    EXPECT_EQ(countText("0"), 12);
    EXPECT_TRUE(chips().empty());
    expectBalance(start + secondChip);

    fixThrow();
    bet(1);
    awaitResult();
    // Less than roundTime, so the client comes back in the next round, after its betting has
    // closed but before its bowl is opened. Nothing of the old throw may still show.
    stayAwayFor(32'000);
    EXPECT_TRUE(hasText("Ngừng nhận cược")) << describe();
    EXPECT_FALSE(showsDice() || hasImage("effect_small"));
    EXPECT_TRUE(hasImage("2_bat")) << "The bowl is back on the dish";
    EXPECT_EQ(countText("0"), 12);
}

TEST_P(Rounds, GiveTheStakeBackToAPlayerWhoLeaves) {
    sit();
    awaitBetting();
    bet(1);
    // The session ends during the betting, before any throw, so the whole stake comes back.
    server.sessions.expire(account());
    EXPECT_EQ(account().balance(GetParam().currency), start);
}

TEST_P(Rounds, LetAPlayerWithStakesLeaveWhenTheBowlIsOpened) {
    sit();
    awaitBetting();
    fixThrow();
    bet(1);
    tapText(glyphs::back);
    step(300);
    EXPECT_TRUE(hasText("Đăng ký rời phòng thành công!!!")) << describe();
    EXPECT_TRUE(hasText(glyphs::forward));
    if (isXu) {
        step(400);  // The notice at its full strength.
        shot(isBauCua ? "dice/bau_cua_leave_booked" : "dice/xoc_dia_leave_booked");
    }
    // The request goes out at once but is only booked: the server keeps the player in the room
    // until the bowl is opened.
    EXPECT_EQ(server.network.count(RequestCode::LEAVE_ROOM), 1);
    ASSERT_TRUE(server.module<server::Rooms>().roomOf(account())) << "The stake keeps the player for the round";

    awaitResult();
    // The two waits follow each other, so the scene has to change between 1.8 and 3.8 seconds
    // after the result.
    EXPECT_FALSE(waitForScene(routes::table_chooser_cashout.name, 1800)) << "There is time to see the result";
    EXPECT_TRUE(waitForScene(routes::table_chooser_cashout.name, 2000)) << describe();
    EXPECT_FALSE(server.module<server::Rooms>().roomOf(account()));
    EXPECT_EQ(account().balance(GetParam().currency), start + smallChip) << "The winning stake was paid first";
}

TEST_P(Rounds, LetAPlayerWhoMissedTheBowlGoOnceTheConnectionIsBack) {
    sit();
    awaitBetting();
    bet(1);
    tapText(glyphs::back);
    step(300);
    ASSERT_TRUE(hasText(glyphs::forward)) << describe();

    stayAwayFor(500);
    step(2500);
    EXPECT_EQ(server.network.count(RequestCode::LEAVE_ROOM), 1) << "The round still holds the player";
    EXPECT_TRUE(hasText(glyphs::forward)) << describe();

    stayAwayFor(25'000);  // Past the bowl.
    EXPECT_TRUE(waitForScene(routes::table_chooser_cashout.name, 2500)) << describe();
    EXPECT_FALSE(server.module<server::Rooms>().roomOf(account()));
    // The second request needs no further tap: the client makes it by itself on coming back, as
    // the bowl was opened while it was away.
    EXPECT_EQ(server.network.count(RequestCode::LEAVE_ROOM), 2);
}

// Nor does she take a record that is not hers.
TEST_P(Rounds, DrawNothingForNumbersOutOfRange) {
    using net::GameNotifyCode;
    sit();
    awaitBetting();
    const auto before = images();
    // Pots 0 and 7 lie just outside the doors, one on either side.
    const Value slots =
        Value::array({Value::object({{"pot", 0}, {"bet", 900'000}}), Value::object({{"pot", 7}, {"bet", 900'000}})});
    notify(GameNotifyCode::NOTIFY_USER_SET_BET, Value::object({{"pot", 7}, {"bet", 900'000}}));
    notify(GameNotifyCode::NOTIFY_USER_CLEAR_BET, Value::object({{"room", Value::object({{"slots", slots}})}}));
    notify(GameNotifyCode::ROOM_STATE_CHANGED,
           Value::object({{"room", Value::object({{"state", 9}, {"timeCountDown", 9}})}}));
    EXPECT_EQ(images(), before);

    const Value vi = Value::object(
        {{"faces", std::vector{1, 7, -1}}, {"face", std::vector{0, 2, 0, 0}}, {"mainPot", 3}, {"smallPot", 9}});
    // The id is not the player's, so the balance of 1 must not replace hers.
    const Value stranger = Value::object({{"id", app.player.userId + 1}, {"koin", 1}, {"gold", 1}, {"chipChange", 1}});
    notify(
        GameNotifyCode::END_MATCH,
        Value::object({{"vi", vi}, {"pots", slots}, {"mainPot", 900'000}, {"smallPot", 900'000}, {"user", stranger}}));
    EXPECT_FALSE(showsDice() || hasImage("effect_small"));
    EXPECT_TRUE(chips().empty());
    expectBalance(start);

    // Here the door is valid and the amount is the largest, so the number of chips drawn must stay
    // bounded whatever is bet.
    for (int count = 0; count < 20; ++count) {
        notify(GameNotifyCode::NOTIFY_USER_SET_BET, Value::object({{"pot", 1}, {"bet", maxMoney}}));
    }
    EXPECT_LE(chips().size(), 800u);
}

TEST_P(Rounds, WhatWaitsForTheChipsPictureIsBoundedAndGoesWithANewRound) {
    using net::GameNotifyCode;
    // While this is set the chips' picture is held back and bets gather in the layer's waiting
    // list; clearing it further down lets them be drawn.
    system.canvas.holdsBeside = true;
    sit();
    awaitBetting();
    // A lambda cannot call itself by name, so it is handed itself as an argument to search the
    // tree depth first. Null means that this branch has no such layer.
    const auto findLayer = [](const auto& self, Node& node) -> const dice::Chips* {
        if (const auto* layer = dynamic_cast<const dice::Chips*>(&node)) return layer;
        const auto* group = dynamic_cast<const Group*>(&node);
        for (Node* child : group ? group->children() : std::vector<Node*>{}) {
            if (const auto* layer = self(self, *child)) return layer;
        }
        return nullptr;
    };
    const dice::Chips* found = findLayer(findLayer, app.engine.stage());
    ASSERT_TRUE(found);
    const dice::Chips& layer = *found;
    const auto flood = [this](int bets) {
        // All bets are sent before the one step below, so they arrive as a single burst, spread
        // over doors 1 to 4.
        for (int count = 0; count < bets; ++count) {
            server.notify(account(), GameNotifyCode::NOTIFY_USER_SET_BET,
                          Value::object({{"pot", count % 4 + 1}, {"bet", 900'000}}));
        }
        step(50);
    };
    flood(5000);
    EXPECT_EQ(layer.waitingCount(), dice::Chips::mostWaiting);
    notify(GameNotifyCode::START_MATCH, Value::object());
    EXPECT_EQ(layer.waitingCount(), 0U) << "nothing before a cleared table stays";
    flood(3);

    system.canvas.holdsBeside = false;
    step(1000);
    EXPECT_EQ(layer.waitingCount(), 0U);
    // The split of 900,000 into chips depends on the currency, so the expected count is worked out
    // with the game's own rules.
    const auto perBet = rules::eachChip(rules::convertBet2Chip(900'000, dice::listChip(GetParam().currency))).size();
    EXPECT_EQ(chips().size(), 3 * perBet) << "only the bets after the new round";
}

}  // namespace
}  // namespace vemora
