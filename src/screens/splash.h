#pragma once

#include "app/screen.h"
#include "kit/kavo_loading.h"

namespace vemora {

namespace net {
struct VersionConfigureData;
}

/// The first scene. Over the bare backdrop it loads the sheets, one a frame, and settles the version configuration:
/// from the server, from the copy of an earlier run or, after three tries, not at all. Then it goes to the login.
class Splash final : public Screen {
public:
    using Screen::Screen;

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    void request();
    void step();
    void settleWith(const net::VersionConfigureData& record);
    void fallBack();
    void retry();

    Loading loading_{*this, app_};
    Handle stepping_;
    int tries_ = 1;
    bool isSettled_ = false;
    bool hasFailed_ = false;  // The last request got no answer.
};

}  // namespace vemora
