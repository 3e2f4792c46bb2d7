#pragma once

#include <array>
#include <utility>
#include <vector>

#include "base/money.h"
#include "engine/group.h"
#include "engine/text.h"

namespace vemora {

class App;

/// Four chips in a tray, of which one is always chosen: the first, until the player taps another.
class ChipTray : public Group {
public:
    using Values = std::array<Money, 4>;

    struct Options {
        Values values;
        Vec2 at;  ///< The tray's centre; the chips stand a little higher.
    };

    ChipTray(App& app, const Options& options);

    Money betValue() const { return betValue_; }

private:
    void choose(Money value, Vec2 at);

    Weak<Group> bgBetSelected_;
    Weak<Text> title_;
    std::vector<std::pair<Money, Weak<Text>>> labels_;  ///< The chosen chip's is hidden: the marker shows it.
    Money betValue_ = 0;
};

}  // namespace vemora
