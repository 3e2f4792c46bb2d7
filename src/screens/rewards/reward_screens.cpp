#include "screens/rewards/reward_screens.h"

#include "screens/rewards/achievement_list.h"
#include "screens/rewards/check_in_page.h"
#include "screens/rewards/mission_list.h"

namespace vemora::rewards {

void FreeChipScreen::create() {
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
    freeLanes.launcher = Vec2{screen().MAXX - 60, screen().MINY + 55};  // On the free end of the tab strip.
    addPage<CheckInPage>();
}

void MissionScreen::create() {
    addPage<MissionList>(goToGame_, Edition::standalone);
}

void AchievementScreen::create() {
    addPage<AchievementList>(goToGame_, Edition::standalone);
}

}  // namespace vemora::rewards
