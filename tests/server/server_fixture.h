/*
 * Gives each test its own server inside the process and a clock that the test moves by hand.
 */
#pragma once

#include <gtest/gtest.h>

#include "net/wire/payload.h"
#include "server/scripted_player.h"

namespace vemora::server {

class ServerTest : public testing::Test {
protected:
    // Ticks after each 100 ms, so that timers due within the span fire in turn and not all at the
    // end. A span is rounded up: 250 ms becomes 300.
    void pass(Millis time) {
        constexpr Millis step = 100;
        for (; time > 0; time -= step) {
            clock.advance(step);
            server.tick();
        }
    }

    // Declared before the server, which is built on it.
    ManualClock clock;
    InProcessServer server{clock};
};

/// A field that must come as JSON text.
inline Value fromText(const Value& field) {
    EXPECT_TRUE(field.isString()) << field.dump();
    return net::dral_json::decode(field);
}

}  // namespace vemora::server
