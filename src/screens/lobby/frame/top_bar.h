#pragma once

#include <functional>

#include "base/money.h"
#include "engine/group.h"

namespace vemora {
class App;
class Text;
}  // namespace vemora

namespace vemora::lobby {

/// The bar along the top of a lobby screen: three buttons, the player's picture and name, and both balances.
class TopBar : public Group {
public:
    static constexpr double barHeight = 117;

    struct Options {
        std::function<void()> onBack;
        std::function<void()> onProfile;
        std::function<void()> onTopUp;
        std::function<void()> onAnnouncements;
        std::function<void()> onSettings;
    };

    TopBar(App& app, const Options& options);

    void updateMoney();

private:
    void addButtons(const Options& options);
    /// Returns the name plate's place.
    Box addPlayer(const std::function<void()>& onProfile);
    Text& addBalance(const Box& pane, const char* icon, const std::function<void()>& onTopUp);
    Text& addLabel(std::string text, Vec2 at, double fitWidth);

    App& app_;
    Weak<Text> koin_;
    Weak<Text> gold_;
};

}  // namespace vemora::lobby
