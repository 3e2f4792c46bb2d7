/*
 * Gives tests of card-comparing games a short way to ask what the client sent, which cards lie
 * open and which stage the table is in, and to build the notices a server would send. Requests are
 * counted from the server's network log, so sent and lastSent cover the whole test and not just
 * the last step.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/widgets/slider.h"
#include "screens/comparing/small_card.h"
#include "support/table/table_test.h"

namespace vemora {

class ComparingTest : public TableTest {
protected:
    using TableTest::TableTest;
    using Action = net::RoomAction;
    using Notice = net::GameNotifyCode;
    using Result = net::ResultCode;

    static constexpr double panelTime = 400;

    static net::RequestCode inRoom() { return net::RequestCode::UPDATE_PEERS; }
    int sent(Action action) { return server.network.count({inRoom(), action}); }
    Value lastSent(Action action) { return server.network.last({inRoom(), action}); }
    void refuse(Action action, Result result) { server.network.force({inRoom(), action}, result); }
    // Waits up to 500 for the toast, so time may pass during this check.
    bool hasToast(std::string_view key) { return waitForText(app.dictionary.getString(key), 500); }

    std::vector<comparing::SmallCard*> smallCards() { return findAll<comparing::SmallCard>(); }
    int facesUp() { return static_cast<int>(std::ranges::count_if(smallCards(), &comparing::SmallCard::isFaceUp)); }
    bool isWaiting() { return table().currentGameStage == table::GameState::Waiting; }

    /// Drags the open panel's handle to a share of its way; beyond 0 and 1 it stops at the ends.
    void slideTo(double share) {
        constexpr double travel = 230;
        const Slider& slider = *findAll<Slider>().at(0);
        // Share 0 lies 115 below the middle and share 1 lies 115 above. From value 10 to share
        // 0.35 the handle goes from y 92 to y 34.5.
        const auto at = [&](double part) { return slider.localToStage({0, travel * (0.5 - part)}); };
        drag(at(slider.value() / 100.0), at(share));
    }

    void cutAndReconnect() {
        // Counted before the cut, so that only a new request for the room proves the reconnection.
        const int asked = server.network.count(net::RequestCode::GET_ROOM_INFO);
        server.network.cut(account());
        ASSERT_TRUE(waitFor([&] { return server.network.count(net::RequestCode::GET_ROOM_INFO) > asked; }, 20'000));
        step(600);
    }

    Value about(std::size_t index) { return Value::object({{"userId", *seat(index).userID}}); }
    Value result(std::size_t index, Money chipChange) {
        return Value::object({{"id", *seat(index).userID}, {"isPlayer", true}, {"chipChange", chipChange}});
    }
    static Value listOf(std::initializer_list<Value> items) {
        Value list = Value::array();
        for (const Value& item : items) list.push(item);
        return list;
    }
};

}  // namespace vemora
