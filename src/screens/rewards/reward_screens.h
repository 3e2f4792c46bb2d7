#pragma once

#include <array>

#include "screens/rewards/go_to_game.h"
#include "screens/rewards/reward_page.h"

namespace vemora::rewards {

/// Check-in, missions and achievements in three tabs. Each is fetched when it is first selected.
class FreeChipScreen : public FramedScreen {
public:
    using FramedScreen::FramedScreen;
    void create() override;

private:
    void fetch() override { selectTab(1); }
    void selectTab(int tab);

    GoToGame goToGame_{app_, *this};
    std::array<Weak<RewardPage>, 3> pages_;
};

/// The category lobby has a screen for each of those tabs.
class SinglePageScreen : public FramedScreen {
public:
    using FramedScreen::FramedScreen;

protected:
    template <typename Page, typename... Args>
    void addPage(Args&&... args) {
        addFrame({.tabs = {Page::caption}});
        page_ = frame().content().add<Page>(app_, *this, std::forward<Args>(args)...);
    }

private:
    void fetch() override { page_->fetch(); }

    Weak<RewardPage> page_;
};

class CheckInScreen : public SinglePageScreen {
public:
    using SinglePageScreen::SinglePageScreen;
    void create() override;
};

class MissionScreen : public SinglePageScreen {
public:
    using SinglePageScreen::SinglePageScreen;
    void create() override;

private:
    GoToGame goToGame_{app_, *this};
};

class AchievementScreen : public SinglePageScreen {
public:
    using SinglePageScreen::SinglePageScreen;
    void create() override;

private:
    GoToGame goToGame_{app_, *this};
};

}  // namespace vemora::rewards
