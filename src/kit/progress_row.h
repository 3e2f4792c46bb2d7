#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/money.h"
#include "engine/group.h"
#include "engine/picture.h"

namespace vemora {

class App;

/// `actual` out of `target`, which may pass 1. A target of 0 or less gives 0.
double progressRatio(std::int64_t actual, std::int64_t target);

/// A mission or an achievement in a list: icon, description over a progress bar, reward and button.
/// Its origin is its top-left corner.
class ProgressRow : public Group {
public:
    /// The measures that differ between a full screen and a dialog.
    struct Layout {
        double height;
        double iconSize;
        Size bar;
        double descSize;
    };
    static constexpr Layout wide{118, 100, {514, 36}, 28};
    static constexpr Layout compact{100, 80, {357, 34}, 22};

    enum class State {
        underWay,
        claimable,  ///< The button reads "Nhận".
        done,       ///< A tick stands in the button's place.
    };
    struct Options {
        int index = 0;     ///< Its place in the list, from 0.
        double width = 0;  ///< Of the list.
        Layout layout = wide;
        Picture icon;
        std::string desc;
        std::int64_t actual = 0;
        std::int64_t target = 0;
        Money koin = 0;
        Money gold = 0;  ///< Shown unless 0.
        State state = State::underWay;
        std::string underWayText = "Đi đến";
        std::function<void()> onRelease;
    };

    ProgressRow(App& app, Options options);

private:
    void addProgress(App& app, const Options& options, Vec2 barStart);
    void addReward(App& app, const char* icon, Money amount, Vec2 at, double right);
    void addAction(App& app, Options& options, Vec2 at);
};

}  // namespace vemora
