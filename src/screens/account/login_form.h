#pragma once

#include "kit/kavo_loading.h"
#include "screens/account/form_card.h"

namespace vemora {
enum class TypeLogin;
struct SocialLoginEvent;
}  // namespace vemora

namespace vemora::account {

/// The three ways to log in. Each ends in the wait overlay, which hears the answer.
class LoginForm : public FormCard {
public:
    LoginForm(App& app, std::function<void()> onRegister);

    /// As a press of that way's button.
    void logInBy(TypeLogin way);
    /// Puts the version label in the screen's top right corner.
    void placeCorner();

private:
    void addCredentials();
    void addForgotLink();
    void addOtherWays();
    void addVersionLabel();

    void logInWithPassword();
    void logInQuickly();
    void askSocialNetwork();
    void socialNetworkAnswered(const SocialLoginEvent& event);
    void remember(TypeLogin way);

    Weak<Group> versionLabel_;
    Weak<kavo_textfield> account_;
    Weak<kavo_textfield> password_;
    Loading socialWait_{*this, app_};
    Handle socialLogin_;
};

}  // namespace vemora::account
