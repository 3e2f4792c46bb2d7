/*
 * Draws the month's check-in calendar with the milestones below it. A successful answer to fetch()
 * rebuilds the page from two sources: the month held by Promotions and the login state just
 * received. Milestones is given fetch() as its refresh, so a refresh takes the same path again.
 */
#include "screens/rewards/check_in_page.h"

#include <fmt/chrono.h>

#include "app/services/promotions.h"
#include "base/clock.h"
#include "engine/text.h"
#include "net/velt_client.h"
#include "screens/rewards/calendar.h"
#include "screens/rewards/milestones.h"

namespace vemora::rewards {
namespace {

constexpr int longestMonth = 31;
constexpr double milestonesHeight = 250;
constexpr double calendarInset = 5;

// Days are matched as text, so the zero padding matters: month 3, day 5 is looked up with the
// ending -03-05. Trying all 31 numbers spares working out the month's length.
std::set<int> loggedInDays(const net::CheckInMonth& month, const net::CheckInState& state) {
    std::set<int> days;
    for (int day = 1; day <= longestMonth; ++day) {
        if (state.login_stats.contains(fmt::format("{}-{:02}-{:02}", month.year, month.month, day))) days.insert(day);
    }
    return days;
}

}  // namespace

// The day of the month in local time, read once when the page is made.
CheckInPage::CheckInPage(App& app, FramedScreen& host)
    : RewardPage(app, host), today_(fmt::localtime(static_cast<std::time_t>(app.clock.epochSeconds())).tm_mday) {
    scope() += app.client.addRequestListener(net::onGetCurrentDailyLoginDone, [this](auto result, const auto& state) {
        host_.hideLoading();
        if (result != net::ResultCode::SUCCESS) return;
        isLoaded_ = true;
        buildCheckInCalendar(state);
    });
}

void CheckInPage::fetch() {
    app_.client.getCurrentDailyLogin();
}

void CheckInPage::buildCheckInCalendar(const net::CheckInState& state) {
    // Every answer builds both parts anew, so the earlier ones must go first.
    clear();
    const Box& panel = host_.frame().panel();
    const auto& month = app_.state<Promotions>().daily_login;
    if (!month || month->days.empty()) {
        add<Text>({.text = "Vui lòng khởi động lại game để làm mới dữ liệu", .at = panel.centre()});
        return;
    }

    const std::set<int> stamped = loggedInDays(*month, state);
    // The calendar ends where the milestones begin: a panel bottom of 1000 puts the divide at 750.
    const double divide = panel.bottom - milestonesHeight;
    add<Calendar>(app_, {.box = {panel.left + calendarInset, panel.top, panel.right - calendarInset, divide},
                         .days = month->days,
                         .stamped = stamped,
                         .today = today_});
    // The count is taken from the same set that stamps the calendar, so the two agree.
    add<Milestones>(app_, host_,
                    Milestones::Options{.box = {panel.left, divide, panel.right, panel.bottom},
                                        .count = static_cast<int>(stamped.size()),
                                        .daysInMonth = static_cast<int>(month->days.size()),
                                        .claimed = state.claimed,
                                        .refresh = [this] { fetch(); }});
}

}  // namespace vemora::rewards
