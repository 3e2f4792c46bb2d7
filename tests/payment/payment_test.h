#pragma once

#include <gmock/gmock.h>

#include "app/screen.h"
#include "engine/scenes.h"
#include "kit/full_screen_frame.h"
#include "kit/kavo_loading.h"
#include "kit/kavo_textfield.h"
#include "screens/routes.h"
#include "support/client/screen_test.h"

namespace vemora::payment {

using net::ConfigType;
using net::RequestCode;
using net::ResultCode;

/// Stands in for the scene that opens a payment screen.
class Opener : public Screen {
public:
    using Screen::Screen;
    void create() override { addBackdrop(*this, app_); }
    void overlayEnded() override { ++overlaysEnded; }
    void updateMoney() override { ++moneyShown; }

    int overlaysEnded = 0;
    int moneyShown = 0;
};

class PaymentTest : public ScreenTest {
protected:
    PaymentTest() { enter(); }

    void enter(Route<> opener = routes::main_game) {
        alice = &loginAs("alice");
        app.scenes.add<Opener>(opener, app);
        open(opener);
    }
    Opener& opener() { return dynamic_cast<Opener&>(*app.scenes.current()); }

    /// Taps, and lets the answer and any fading come to an end.
    void press(std::string_view text) {
        tapText(text);
        step(300);
    }
    TextInput& field(std::size_t index) { return findAll<kavo_textfield>().at(index)->input(); }
    /// Replaces what the page's field holds, and presses the return key.
    void fill(std::size_t index, std::string_view text) {
        field(index).setText("");
        tap(field(index).stageBounds().centre());
        type(text);
        key(Key::enter);
        step(100);
    }
    bool isWaiting() const { return !findAll<kavo_loading>().empty(); }
    int sent(server::RequestKind kind) { return server.network.count(kind); }

    server::Account* alice = nullptr;
};

#define EXPECT_TEXT(text) EXPECT_TRUE(hasText(text)) << describe()

}  // namespace vemora::payment
