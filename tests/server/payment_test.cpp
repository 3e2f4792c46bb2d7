/*
 * Redeems a prize while the process runs in a foreign time zone, then reads the dates back from
 * the cash-out history.
 */
#include <cstdlib>
#include <ctime>

#include "server_fixture.h"

namespace vemora::server {
namespace {

/// Puts the process in another time zone for as long as it lives.
class HostTimeZone {
public:
    explicit HostTimeZone(const char* zone) {
        // Copied into a string, because setenv may invalidate the pointer that getenv returned. It
        // stays empty when TZ was unset, so that the destructor unsets it again.
        if (const char* before = std::getenv("TZ")) before_ = before;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~HostTimeZone() {
        before_ ? ::setenv("TZ", before_->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> before_;
};

using PaymentTest = ServerTest;

TEST_F(PaymentTest, APrizeIsDatedByTheClockOfVietnamWhereverTheServerRuns) {
    // POSIX counts offsets westward, so XYZ+5 is five hours behind UTC. The expected 19:00 in
    // Vietnam (UTC+7) is 12:00 UTC and would read 07:00 by the host's clock.
    const HostTimeZone farAway("XYZ+5");
    ScriptedPlayer player(server, "linh");
    player.account().gold = 100'000;

    const Answer redeemed = player.ask(RequestCode::CASH_OUT, Value::object({{"id", 1}, {"quantity", 1}}));
    ASSERT_TRUE(redeemed.succeeded());
    EXPECT_EQ(numberOf(redeemed.payload, "gold"), 50'000);

    const Value history = player.ask(RequestCode::CASHOUT_HISTORY).payload["data"];
    ASSERT_EQ(history.items().size(), 1u);
    EXPECT_EQ(textOf(history.at(0), "requestDate"), "15/01/2027 19:00");
    EXPECT_EQ(textOf(history.at(0), "processDate"), "15/01/2027 19:00");
}

}  // namespace
}  // namespace vemora::server
