/*
 * Registers the friends, inbox and compose scenes under their routes, so that navigation by route
 * can reach them.
 */
#include "screens/install.h"

#include "engine/scenes.h"
#include "screens/social/compose.h"
#include "screens/social/friends_screen.h"
#include "screens/social/inbox.h"

namespace vemora::social {

void install(App& app) {
    app.scenes.add<FriendsScreen>(routes::friends, app);
    app.scenes.add<Inbox>(routes::message, app);
    app.scenes.add<Compose>(routes::send_mess, app);
}

}  // namespace vemora::social
