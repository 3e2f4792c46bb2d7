#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string_view>

#include "engine/group.h"
#include "engine/picture.h"

namespace vemora {
class App;
namespace net {
struct MessageCountRecord;
}
}  // namespace vemora

namespace vemora::lobby {

/// The menu along the bottom of a lobby screen, with the count badges on its buttons.
class BottomBar : public Group {
public:
    enum class Menu {
        compact,  ///< Five large buttons.
        full,     ///< Seven small ones and a top-up button.
    };

    struct Options {
        Menu menu = Menu::compact;
        /// Where the compact menu's buttons end at most. Where their usual spacing would pass it, they stand closer
        /// together, the cash-out still in the middle.
        double rightEnd = std::numeric_limits<double>::infinity();
        std::function<void(std::string_view id)> onMenu;
        std::function<void()> onTopUp;
    };

    /// How far above the screen's bottom edge its buttons reach, in either menu.
    static constexpr double reach = 158;

    BottomBar(App& app, Options options);

    /// Counts whose button this menu lacks are not shown.
    void showCounts(const net::MessageCountRecord& counts);

private:
    struct Item {
        Weak<Node> button;
        Weak<Node> badge;
    };

    void addCompactMenu(const Box& bar);
    void addFullMenu(const Box& bar);
    void addItem(std::string_view id, Picture picture, Size size, Vec2 at);
    void showCount(std::string_view id, int count);

    App& app_;
    Options options_;
    std::map<std::string_view, Item> items_;
};

}  // namespace vemora::lobby
