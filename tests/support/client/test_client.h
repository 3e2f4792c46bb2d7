#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/config.h"
#include "drive/driver.h"
#include "engine/route.h"
#include "support/test_platform.h"

namespace vemora {

namespace server {
struct Account;
}

class TestWorld;

/// The client on its own device, with every scene registered and none shown.
class Installation {
public:
    /// Web requests go to the server, except while `system.http.answer` is set or `system.http` is stalled.
    TestPlatform system;
    /// What the next start will use.
    Config config;
    /// The areas that the next start registers: every area of the build, or fewer, as a build that leaves some out.
    std::function<void(App&)> install;

protected:
    Installation(TestWorld& world, Size window, int deviceNumber);

    App& start();
    App& running() { return *app_; }

    TestWorld& world_;

private:
    std::unique_ptr<Http> http_;
    std::optional<App> app_;  // Rebuilt in place, so that references to it outlast a restart.
};

/// The real client against the world's server. A tap that finds nothing, or a logged error, fails the test.
class TestClient : public Installation, public Driver {
public:
    explicit TestClient(TestWorld& world, Size window = {1200, 800});
    ~TestClient();

    App& app;

    /// The real start, through the splash to the login scene. For less than that, call startUp(app) and step.
    void launch();
    /// Logs in over the real connection without any screen, and fills `app.player`. Unless launch() came first, the
    /// app is also brought to the state in which the splash leaves it in Vietnam. The account is made if there is
    /// none; to prepare it, use `server.makeAccount(name)` beforehand.
    server::Account& loginAs(const std::string& name);
    /// Asks for the player's balances, as a screen does, and loses the answer with the line; the client is connected
    /// again when it returns.
    void loseALookUpOfTheBalancesWithTheLine();
    /// Cuts the line, and no connection can be made for so long; then the client recovers the same session.
    void cutTheLineFor(double milliseconds);

    /// These two also run the frames in which the entering effects and the first answers come.
    void open(Visit scene);
    void openOverlay(Visit overlay);

    /// Closes the app as a user would and makes a new one from `config`, on the same folders and secrets.
    void restart();
    void restart(Size window);

    /// Saves the screen as gallery/<name>.png of the build folder, such as "lobby/zones".
    Bitmap shot(std::string_view name);
    /// What the readability check finds on the screen as it is: nothing, or a line for each unmeant cover.
    std::string unmeantCovers();
    /// `name` with the window's shape after it: "_4x3", "_2x1", or nothing at 3:2.
    std::string shaped(std::string_view name) const;

private:
    void skipSplash();

    bool isStarted_ = false;
};

}  // namespace vemora
