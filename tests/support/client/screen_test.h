#pragma once

#include <gmock/gmock.h>

#include "screens/routes.h"
#include "support/client/test_client.h"
#include "support/client/test_world.h"

namespace vemora {

/// The fixture of the screens' tests: a world and its first client, whose members a test uses directly.
///
///     using Lobby = ScreenTest;
///     TEST_F(Lobby, GreetsThePlayer) {
///         server.makeAccount("alice").koin = 5000;
///         loginAs("alice");
///         open(routes::main_game);
///         EXPECT_TRUE(hasText("alice")) << describe();
///         TestClient bob(world());
///     }
class ScreenTest : public testing::Test, public TestWorld, public TestClient {
public:
    explicit ScreenTest(Size window = {1200, 800}, std::uint64_t serverSeed = 1)
        : TestWorld(serverSeed), TestClient(static_cast<TestWorld&>(*this), window) {}

    TestWorld& world() { return *this; }
};

}  // namespace vemora
