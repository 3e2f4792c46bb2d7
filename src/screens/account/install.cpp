#include "screens/install.h"

#include "engine/scenes.h"
#include "screens/account/change_password.h"
#include "screens/account/feedback_overlay.h"
#include "screens/account/forgot_password.h"
#include "screens/account/login_scene.h"
#include "screens/account/login_wait.h"
#include "screens/account/message_detail.h"
#include "screens/account/message_list.h"
#include "screens/account/profile_update.h"
#include "screens/account/settings_overlay.h"
#include "screens/account/user_panel.h"
#include "screens/routes.h"

namespace vemora::account {

void install(App& app) {
    app.scenes.add<LoginScene>(routes::login, app);
    app.scenes.add<LoginWait>(routes::loading_screen, app);
    app.scenes.add<ForgotPassword>(routes::forgot_password, app);
    app.scenes.add<ChangePassword>(routes::change_pass, app);
    app.scenes.add<ProfileUpdate>(routes::update, app);
    app.scenes.add<UserPanel>(routes::usercp, app);
    app.scenes.add<MessageList>(routes::annoucement, app);
    app.scenes.add<MessageDetail>(routes::annoucement_detail, app);
    app.scenes.add<SettingsOverlay>(routes::setting, app);
    app.scenes.add<FeedbackOverlay>(routes::feedback, app);
}

}  // namespace vemora::account
