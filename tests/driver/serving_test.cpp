#include <sstream>

#include "app/sound_bank.h"
#include "drive/serving/serve_commands.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "support/client/screen_test.h"

namespace vemora {
namespace {

using Serving = ScreenTest;

// A flood of notices plays a sound in every frame, and a driven client runs for hours.
TEST_F(Serving, KeepsNoRecordOfWhatNobodyReads) {
    SoundBank bank(app);
    bank.loadSound();
    Group& player = app.engine.stage().add<Group>();
    player.everyFrame([&](double) { bank.play("click"); });
    app.log.log("a message");
    std::istringstream in("step 1000\nstep 1000\nstats\n");
    std::ostringstream out, err;
    serveCommands(app, *this, system, in, out, err);
    EXPECT_EQ(std::ranges::count(out.str(), '\n'), 3);
    EXPECT_THAT(system.audio.played, testing::IsEmpty());
    EXPECT_THAT(system.log.messages, testing::IsEmpty());
}

}  // namespace
}  // namespace vemora
