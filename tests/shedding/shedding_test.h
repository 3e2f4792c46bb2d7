#pragma once

#include "screens/table/plugin.h"
#include "support/table/table_test.h"

namespace vemora {

using card_text::cards;
using net::GameNotifyCode;
using net::ResultCode;
using net::RoomAction;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

inline constexpr char invalidPlay[] = "Bài đánh không hợp lệ!";

inline server::RequestKind move(RoomAction action) {
    return {net::RequestCode::UPDATE_PEERS, action};
}

inline Value cardList(const std::string& text) {
    return server::toValue(cards(text));
}

/// A table at which "bobby" moves when the test says so.
class SheddingTest : public TableTest {
public:
    using TableTest::TableTest;
    using Names = std::vector<std::string>;

    void sitWithBob(const std::string& lobbyName) {
        sitDown(lobbyName, {.bots = 0});
        bob = &admit("bobby");
    }

    /// Taps a button, and lets the cards come to rest.
    void press(const std::string& text) {
        tapText(text);
        step(timeToRest);
    }
    void play(const std::string& text) {
        select(text);
        press("Đánh bài");
    }
    void bobDoes(RoomAction action, const Value& fields = Value::object()) {
        EXPECT_TRUE(bob->act(action, fields).succeeded()) << static_cast<int>(action) << ' ' << fields.dump();
        step(timeToRest);
    }
    void bobPlays(const std::string& text) {
        bobDoes(RoomAction::SUBMIT_TURN, Value::object({{"cards", cardList(text)}}));
    }

    /// The game's buttons that are on show.
    Names buttons() {
        Names names;
        for (const kavo_button* button : findAll<kavo_button>()) {
            if (button->isInside(table().plugin())) names.push_back(button->text());
        }
        return names;
    }
    /// The banner on a seat, without its prefix; empty without one.
    std::string banner(std::size_t index) {
        for (const Sight& sight : tree()) {
            if (sight.name.starts_with("efx_") && sight.node->isInside(seat(index))) return sight.name.substr(4);
        }
        return "";
    }
    /// How many such requests the player herself has made.
    auto sent(RoomAction action) {
        return std::ranges::count_if(server.network.log, [&](const auto& request) {
            return request.userId == app.player.userId && move(action).matches(request.code, request.payload);
        });
    }
    /// The chips of the settlement that lie on a card.
    int chipsOnCards() {
        std::vector<Box> chips, cards;
        for (const Sight& sight : tree()) {
            if (sight.kind != Sight::Kind::image) continue;
            if (sight.name.starts_with("chip_")) chips.push_back(sight.box);
            if (sight.name.starts_with("card_")) cards.push_back(sight.box);
        }
        return static_cast<int>(std::ranges::count_if(chips, [&](const Box& chip) {
            return std::ranges::any_of(cards, [&](const Box& card) { return !chip.intersection(card).isEmpty(); });
        }));
    }
    bool isOver() { return table().currentGameStage == table::GameState::Waiting; }

    void cutAndReturn() {
        const int asked = server.network.count(net::RequestCode::GET_ROOM_INFO);
        server.network.cut(account());
        ASSERT_TRUE(waitFor([&] { return server.network.count(net::RequestCode::GET_ROOM_INFO) > asked; }, 20'000));
        step(timeToRest);
    }

    /// The match runs out on the server's clock, and the player hears nothing of it.
    void missTheEnd() {
        server.network.filter = [](const vemora::server::Message& message) { return message.isAnswer; };
        ASSERT_TRUE(
            waitFor([&] { return !server.module<vemora::server::Rooms>().roomOf(account())->isStarted(); }, 400'000));
        server.network.filter = nullptr;
    }

    Value result(std::size_t index, Money chipChange) {
        return Value::object({{"id", *seat(index).userID}, {"isPlayer", true}, {"chipChange", chipChange}});
    }
    /// Clears the banners of the last ending, and announces this one.
    void endMatch(int specialty, const Value& users) {
        step(5100);
        table().currentGameStage = table::GameState::Playing;
        table().updateStartGameButton();
        notify(GameNotifyCode::END_MATCH, Value::object({{"users", users.dump()}, {"specialty", specialty}}));
        step(1000);
    }

    static constexpr double timeToRest = 1100;
    vemora::server::ScriptedPlayer* bob = nullptr;
};

}  // namespace vemora
