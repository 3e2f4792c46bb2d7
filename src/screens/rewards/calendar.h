#pragma once

#include <set>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "net/promotion.h"

namespace vemora {
class App;
}

namespace vemora::rewards {

/// The days of a month in rows of seven, with a stamp on each day that had a login.
class Calendar : public ScrollView {
public:
    struct Options {
        Box box;
        std::vector<net::CheckInDay> days;
        std::set<int> stamped;
        int today = 1;
    };

    Calendar(App& app, const Options& options);

private:
    Group& addCell(int number, const net::CheckInDay& day);
    void showToday(int today, Node& stamp);

    App& app_;
    double viewHeight_;
};

}  // namespace vemora::rewards
