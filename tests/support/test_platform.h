#pragma once

#include "base/clock.h"
#include "platform/headless/headless_platform.h"
#include "support/scripted_http.h"

namespace vemora {

/// A platform for one test, with fresh folders and a clock that stands still. An error that is still in its log at
/// the end fails the test; `log.takeErrors()` claims those that were expected.
class TestPlatform : private TemporaryFolder, public HeadlessPlatform {
public:
    explicit TestPlatform(Size pixels = {1200, 800});
    ~TestPlatform();

    /// Every connection is refused and `http` answers. For other parts, use with().
    Platform platform();
    /// Holds the documents and caches folders, and is free for the test's own files.
    const std::filesystem::path& folder() const { return TemporaryFolder::path(); }

    ManualClock clock;
    ScriptedHttp http{files};

private:
    std::unique_ptr<Network> offline_;
};

}  // namespace vemora
