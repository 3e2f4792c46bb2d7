/*
 * Wires an engine to a test platform and a driver, for tests that build their own rig or derive
 * from the fixture.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/shape.h"
#include "support/test_platform.h"

namespace vemora {

struct EngineRig {
    explicit EngineRig(Size pixels = designSize) : system(pixels) {}

    // Must stay first: members are built in this order, and engine and driver take parts of it.
    TestPlatform system;
    Engine engine{system.platform()};
    Driver driver{engine, system.canvas, system.clock};
    Group& stage = engine.stage();
};

class EngineTest : public testing::Test, public EngineRig {
protected:
    Rect& square(Group& parent, Vec2 at = {100, 100}) { return parent.add<Rect>({.size = {100, 100}, .at = at}); }

    std::vector<std::string> events;
};

}  // namespace vemora
