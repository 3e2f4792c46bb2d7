/*
 * Checks that tapping an SMS top-up offer writes out the message and number on screen when the
 * device cannot open the link. The app runs on the test platform with only its device swapped, and
 * the tab is built straight on the stage, without login or routes.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/config.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "kit/kavo_loading.h"
#include "screens/payment/topup/sms_tab.h"
#include "support/test_platform.h"

namespace vemora::payment {
namespace {

struct DeviceWithoutHandlers : Device {
    const DeviceInfo& info() const override { return details; }
    // Refuses every URL, which is the condition the expected text depends on.
    bool openUrl(const std::string&) override { return false; }

    DeviceInfo details;
};

TEST(SmsOffer, IsSpelledOutWhereTheSystemCannotSendIt) {
    TestPlatform system;
    DeviceWithoutHandlers device;
    const Platform usual = system.platform();
    // Filled by position, so device must keep its slot between secrets and clock. It is declared
    // before app so that it outlives it.
    App app({usual.window, usual.canvas, usual.fonts, usual.audio, usual.network, usual.http, usual.files,
             usual.secrets, device, usual.clock, usual.log},
            loadConfig(system.files));
    Driver driver(app.engine, system.canvas, system.clock);
    Group& stage = app.engine.stage();
    Loading loading(stage, app);
    stage.add<SmsTab>(TabHost{app, stage, loading, {0, 0, 1182, 614}})
        .buildSmsPage({{.provider = "VT", .message = "NAP 10", .shortCode = "8100"}});

    // The offer's label joins its message and short code: "NAP 10" and "8100".
    driver.tapText("NAP 10 >> 8100");
    driver.step(300);
    EXPECT_TRUE(driver.hasText("Soạn tin: NAP 10\nGửi đến số: 8100")) << driver.describe();
}

}  // namespace
}  // namespace vemora::payment
