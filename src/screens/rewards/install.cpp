#include "screens/install.h"

#include "engine/scenes.h"
#include "screens/rewards/gift_code.h"
#include "screens/rewards/reward_screens.h"
#include "screens/routes.h"

namespace vemora::rewards {

void install(App& app) {
    app.scenes.add<FreeChipScreen>(routes::free_chip_v2, app);
    app.scenes.add<CheckInScreen>(routes::daily_login, app);
    app.scenes.add<MissionScreen>(routes::daily_quest, app);
    app.scenes.add<AchievementScreen>(routes::achievement, app);
    app.scenes.add<GiftCode>(routes::gift_code, app);
}

}  // namespace vemora::rewards
