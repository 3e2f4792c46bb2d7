#pragma once

#include <gmock/gmock.h>

#include "app/app.h"
#include "app/config.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "support/kit/kit_kinds.h"
#include "support/test_platform.h"

namespace vemora {

/// An app without scenes, and a group on its stage for widgets to go into.
class KitTest : public testing::Test {
protected:
    KitTest() {
        driver.onMiss = [](const std::string& complaint) { ADD_FAILURE() << complaint; };
    }

    /// A callback that appends `word` to `calls`.
    std::function<void()> note(std::string word) {
        return [this, word] { calls += word; };
    }
    void picture(const std::string& name) {
        readability::saveChecked(app.engine, system.canvas, driver.screenshot(), "kit/" + name,
                                 readability::kitKinds());
    }

    TestPlatform system;
    const Platform platform = system.platform();
    App app{platform, loadConfig(platform.files)};
    Driver driver{app.engine, system.canvas, system.clock};
    Group& view = app.engine.stage().add<Group>();
    std::string calls;
};

}  // namespace vemora
