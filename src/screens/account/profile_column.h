#pragma once

#include "engine/group.h"

namespace vemora {
class App;
}

namespace vemora::account {

/// The player as of now: avatar, name, level, balances, and the buttons that open the profile and the password.
/// Its position is the middle of its top edge.
class ProfileColumn : public Group {
public:
    ProfileColumn(App& app, Vec2 top);

private:
    void addBalances();
    void addButtons();
    void changePassword();

    App& app_;
};

}  // namespace vemora::account
