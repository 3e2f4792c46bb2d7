#pragma once

#include "app/screen.h"

namespace vemora::account {

class FormCard;
class LoginForm;
class RegisterForm;

/// The front door: the login form and the register form, one at a time.
class LoginScene : public Screen {
public:
    using Screen::Screen;

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;
    void overlayBegan() override;
    void overlayEnded() override;

private:
    void dismissLobbyServices();
    void artworkAppeared();
    void showRegisterForm();
    void showForm(FormCard& form);
    bool checkVersion();
    void offerUpdate();
    void fitTheWindow();

    Weak<Node> artwork_;
    Weak<LoginForm> loginForm_;
    Weak<RegisterForm> registerForm_;
    Weak<FormCard> shownForm_;
    bool isOnShow_ = false;  ///< Alone, once the entering effect is over.
    bool isCovered_ = false;
};

}  // namespace vemora::account
