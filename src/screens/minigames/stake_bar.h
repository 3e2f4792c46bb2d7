#pragma once

#include <array>
#include <functional>

#include "base/money.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/text.h"

namespace vemora {
class App;
}

namespace vemora::minigames {

/// What one spin of mini poker costs.
struct Stake {
    static constexpr int levelCount = 3;

    ChipType playMode = ChipType::gold;
    int level = 0;

    Money bet() const;
};

/// Mini poker's currency button and its three levels, standing in a tray whose centre is the origin.
class StakeBar : public Group {
public:
    struct Options {
        Vec2 at;
        std::function<void()> onCurrency;
        std::function<void(int level)> onLevel;
    };

    StakeBar(App& app, const Options& options);

    /// The currency button and the amounts on the levels.
    void showCurrency(ChipType currency);
    void showLevel(int level);

private:
    Image& addToken(int place, std::function<void()> onTap);

    App& app_;
    Weak<Image> btnChip_;
    std::array<Image*, Stake::levelCount> btnBet_{};
    std::array<Text*, Stake::levelCount> textValue_{};
};

}  // namespace vemora::minigames
