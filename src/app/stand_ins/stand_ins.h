#pragma once

namespace vemora {

class App;

/// The desktop has no store, social network or push service. This provides stand-ins for `app.state<Store>()`,
/// `app.state<SocialNetwork>()` and `app.state<Push>()`; a port provides the real ones over them.
void provideStandIns(App& app);

}  // namespace vemora
