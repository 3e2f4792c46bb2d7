#include "screens/account/login_form.h"

#include <fmt/format.h>

#include "app/config.h"
#include "app/remember_info.h"
#include "app/sign_in.h"
#include "engine/image.h"
#include "kit/labels.h"
#include "net/account.h"
#include "net/velt_client.h"
#include "platform/secrets.h"
#include "platform/social_network.h"
#include "screens/account/overlays.h"
#include "screens/routes.h"

namespace vemora::account {
namespace {

// From the card's centre.
constexpr double accountY = -182, passwordY = -106, linkY = -44, buttonsY = 28;
constexpr double dividerY = 94, quickY = 160, socialY = 246;

constexpr double socialTimeOut = 20'000;

}  // namespace

LoginForm::LoginForm(App& app, std::function<void()> onRegister) : FormCard(app, "CHÀO MỪNG BẠN") {
    addCredentials();
    addForgotLink();
    addPictureButton("btn_login", {-contentWidth / 4 - 2, buttonsY}, [this] { logInWithPassword(); });
    addPictureButton("btn_register", {contentWidth / 4 + 2, buttonsY}, std::move(onRegister));
    addOtherWays();
    addVersionLabel();
}

void LoginForm::addCredentials() {
    const std::string& name = app_.rememberInfo.username;
    const std::string password = name.empty() ? "" : app_.secrets.get(secretNames::password).value_or("");
    account_ = addField("Tài khoản", accountY, {.text = name});
    password_ = addField("Mật khẩu", passwordY, {.text = password, .isSecure = true});
    password_->onReturn = [this] { logInWithPassword(); };
}

void LoginForm::addForgotLink() {
    auto& link = card_.add<Group>(Vec2{contentWidth / 2, linkY});
    const auto& text = link.add<Text>({.text = app_.dictionary.getString("login.forgot_password"),
                                       .size = 26,
                                       .anchor = anchors::right,
                                       .color = gold});
    link.add<Image>({.picture = app_.assets.frame("button", "lock"),
                     .size = {34, 34},
                     .at = {text.bounds().left - 4, 0},
                     .anchor = anchors::right});
    addHitArea(link, {link.width(), 60}, link.localBounds().centre());
    link.onTap([this] { openOverlay(app_, routes::forgot_password); });
}

void LoginForm::addOtherWays() {
    constexpr Size rule{contentWidth / 2 - 45, 2};
    addRule(card_, {-contentWidth / 2, dividerY}, rule);
    addRule(card_, {contentWidth / 2 - rule.width, dividerY}, rule);
    card_.add<Text>({.text = "hoặc", .size = 24, .at = {0, dividerY}, .color = gold, .alpha = 0.8});

    addPictureButton("btn_quickLogin", {0, quickY}, [this] { logInQuickly(); });
    addPictureButton("btn_facebook", {0, socialY}, [this] { askSocialNetwork(); });
}

void LoginForm::addVersionLabel() {
    auto& label = add<Group>();
    versionLabel_ = label;
    const auto addLine = [&label](std::string text, double y) {
        label.add<Text>({.text = std::move(text), .size = 30, .at = {0, y}, .anchor = anchors::right, .fitWidth = 560});
    };
    const ClientConfig& build = app_.client_config;
    addLine(fmt::format("{} {} - {}", gameName, build.clientVersion, build.providerCode), 0);
    if (!build.hotline.empty() && !app_.underReview) addLine("Hotline: " + build.firstHotline(), 37);

    // The backdrop has a flowering bough in this corner.
    const Box lines = label.localBounds();
    label
        .add<Rect>({.size = {lines.width() + 32, lines.height() + 12},
                    .at = lines.centre(),
                    .color = Color::rgb(34, 4, 16),
                    .alpha = 0.88,
                    .cornerRadius = 16})
        .toBack();
    placeCorner();
}

void LoginForm::placeCorner() {
    versionLabel_->setRight(screen().MAXX - 12);
    versionLabel_->setTop(screen().MINY + 12);
}

void LoginForm::logInBy(TypeLogin way) {
    switch (way) {
        case TypeLogin::account: return logInWithPassword();
        case TypeLogin::socialNetwork: return askSocialNetwork();
        case TypeLogin::quick: return logInQuickly();
    }
}

void LoginForm::logInWithPassword() {
    if (fields.isAnyEmpty()) return refuse(app_.dictionary.getString("login.validate_length_textfield"));

    app_.player.userName = app_.rememberInfo.username = account_->text();
    app_.secrets.set(secretNames::password, password_->text());
    remember(TypeLogin::account);
    app_.client.loginWithUserAndPassword(account_->text(), password_->text(), describeClient(app_));
    openOverlay(app_, routes::loading_screen, {});
}

void LoginForm::logInQuickly() {
    remember(TypeLogin::quick);
    app_.client.quickLogin(describeClient(app_));
    openOverlay(app_, routes::loading_screen, {});
}

void LoginForm::askSocialNetwork() {
    socialWait_.show({.timeOut = socialTimeOut});
    socialLogin_.cancel();
    socialLogin_ = scope().keep(
        app_.state<SocialNetwork>().login([this](const SocialLoginEvent& event) { socialNetworkAnswered(event); }));
}

void LoginForm::socialNetworkAnswered(const SocialLoginEvent& event) {
    socialWait_.hide();
    if (event.phase != SocialLoginEvent::Phase::login) {
        return refuse(app_.dictionary.getString("login.cannot_login_facebook"));
    }
    if (event.isError || !event.isSession) return;

    app_.player.fbAccessToken = event.token;
    app_.secrets.set(secretNames::fbAccessToken, event.token);
    remember(TypeLogin::socialNetwork);
    app_.client.loginWithFacebook(app_.rememberInfo.userFBId, event.token, describeClient(app_));
    openOverlay(app_, routes::loading_screen);
}

void LoginForm::remember(TypeLogin way) {
    app_.rememberInfo.typeLogin = way;
    app_.saveRememberInfo();
}

}  // namespace vemora::account
