#include "screens/rewards/reward_screens.h"

#include "screens/rewards/achievement_list.h"
#include "screens/rewards/check_in_page.h"
#include "screens/rewards/mission_list.h"

namespace vemora::rewards {
namespace {

/// The launcher rests on the free end of the tab strip, above the pages.
Vec2 launcherLane(const ScreenArea& screen) {
    return {screen.MAXX - 60, screen.MINY + 55};
}

}  // namespace

void FreeChipScreen::create() {
    freeLanes.launcher = launcherLane(screen());
    addFrame({.tabs = {CheckInPage::caption, MissionList::caption, AchievementList::caption},
              .onSelect = [this](int tab) { selectTab(tab); }});
    pages_[0] = frame().page(1).add<CheckInPage>(app_, *this);
    pages_[1] = frame().page(2).add<MissionList>(app_, *this, goToGame_, Edition::freeChip);
    pages_[2] = frame().page(3).add<AchievementList>(app_, *this, goToGame_, Edition::freeChip);
}

void FreeChipScreen::selectTab(int tab) {
    RewardPage& page = *pages_.at(tab - 1);
    if (!page.isLoaded()) page.fetch();
}

void CheckInScreen::create() {
    freeLanes.launcher = launcherLane(screen());
    addPage<CheckInPage>();
}

void MissionScreen::create() {
    addPage<MissionList>(goToGame_, Edition::standalone);
}

void AchievementScreen::create() {
    addPage<AchievementList>(goToGame_, Edition::standalone);
}

}  // namespace vemora::rewards
