/*
 * Drives both dice games as a user would: doors are found by number, bets are taps on them, and
 * the phases of a round are recognised by the texts on show. A bet counts only between
 * awaitBetting and awaitResult, and the balance is then compared in three places that must agree.
 * The fixture can also cut the client off while the server plays on.
 */
#pragma once

#include "screens/dice/chips.h"
#include "support/table/table_test.h"

namespace vemora {

class DiceTest : public TableTest {
protected:
    using TableTest::TableTest;

    static constexpr double roundTime = 36'000;
    // The doors run from 1 to 6, so a lucky roll of 7 falls on none of them.
    static constexpr int noLuckyDoor = 7;

    /// On a screen of the design's size.
    Vec2 doorAt(int door) {
        // Two rows of three: door 5 has column (5 - 1) % 3 = 1, which puts it at (412 + 288, 503)
        // = (700, 503).
        if (table().is(net::GameKey::BAUCUA)) return {412 + 288 * ((door - 1) % 3), door <= 3 ? 287 : 503};
        constexpr std::array<Vec2, 6> places{{{350, 574}, {850, 574}, {250, 240}, {250, 414}, {950, 240}, {950, 414}}};
        return places.at(door - 1);
    }

    void awaitBetting() { ASSERT_TRUE(waitForText("HỦY CƯỢC", roundTime)) << describe(); }
    void awaitResult() {
        ASSERT_TRUE(waitForText("Mở bát", roundTime)) << describe();
        step(50);
    }
    void bet(int door, const char* chip = nullptr) {
        if (chip) tapText(chip);
        tap(doorAt(door));
        step(50);
    }

    /// The server goes on while the client hears nothing; then the client comes back.
    void stayAwayFor(double time) {
        server.network.filter = [](const server::Message& message) { return message.isAnswer; };
        step(time);
        // Counted before the cut, so that the wait below ends with a request of the returning
        // client and not with an earlier one.
        const int asked = server.network.count(net::RequestCode::GET_ROOM_INFO);
        server.network.cut(account());
        server.network.filter = nullptr;
        ASSERT_TRUE(waitFor([&] { return server.network.count(net::RequestCode::GET_ROOM_INFO) > asked; }));
        step(50);
    }

    std::vector<dice::Chip*> chips() { return findAll<dice::Chip>(); }
    int chipsNear(Vec2 place, double reach) {
        const Box area = Box::around(place, {2 * reach, 2 * reach});
        return static_cast<int>(
            std::ranges::count_if(chips(), [&](auto* chip) { return area.contains(chip->position()); }));
    }
    std::vector<Vec2> placesOf(std::string_view image) {
        std::vector<Vec2> places;
        for (const Sight& sight : tree()) {
            if (sight.isImage(image)) places.push_back(sight.node->localToStage({}));
        }
        return places;
    }

    /// The seat, the client's record of the player and the server all have this balance.
    void expectBalance(Money balance) {
        EXPECT_EQ(seat(1).chipValue(), balance);
        EXPECT_EQ(app.player.balance(table().chipType), balance);
        EXPECT_EQ(account().balance(table().chipType), balance);
    }
};

}  // namespace vemora
