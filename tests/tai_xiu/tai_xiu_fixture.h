/*
 * Logs a player in with Tài Xỉu prepared but not yet open, and gives its tests the two pads, the
 * requests to count and the waits that they share.
 */
#pragma once

#include "app/services/mini_games.h"
#include "support/table/table_test.h"

namespace vemora {

using net::RequestCode;
using net::ResultCode;
using net::TaiXiuAction;

inline constexpr Vec2 taiPad{278, 380}, xiuPad{922, 380};
inline constexpr double roundTime = 42'000;
inline const server::RequestKind addBet{RequestCode::TAI_XIU, TaiXiuAction::ADD_BET};
inline const server::RequestKind subscribe{RequestCode::TAI_XIU, TaiXiuAction::SUBSCRIBE};

class TaiXiu : public TableTest {
protected:
    explicit TaiXiu(Size window = {1200, 800}) : TableTest(window) {
        loginAs("alice");
        games().prepareTaiXiu();
    }

    MiniGames& games() { return app.state<MiniGames>(); }
    void openWindow() {
        games().open(MiniGame::taiXiu);
        step(50);
    }
    bool isOpen() { return hasImage("taixiu"); }
    void press(Vec2 place) {
        tap(place);
        step(50);
    }
    void push(const Value& payload) { notify(net::NotifyCode::TAI_XIU, payload); }
    // A failed ASSERT returns from here alone, so the test goes on after it.
    void await(const char* text) { ASSERT_TRUE(waitForText(text, roundTime)) << describe(); }
    // Reads the first text that covers the point 120 below the pad. An empty string means that no
    // text is there, unlike the "0" of a pad without a stake.
    std::string stakeOn(Vec2 pad) {
        for (const Sight& sight : tree()) {
            if (sight.kind == Sight::Kind::text && sight.box.contains(pad + Vec2{0, 120})) return sight.name;
        }
        return {};
    }
    int roadLength() { return countImage("vi_tai") + countImage("vi_xiu"); }
};

}  // namespace vemora
