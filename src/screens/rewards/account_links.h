#pragma once

#include "net/wire/codes.h"
#include "screens/shared/framed_screen.h"
#include "screens/shared/money_outcome.h"

namespace vemora {
struct GraphAnswer;
struct SocialLoginEvent;
}  // namespace vemora

namespace vemora::rewards {

/// The two rewarded ways to secure an account: a name and a password, or the social network. It listens while `host`
/// is live and must live as long.
class AccountLinks {
public:
    /// As promised on screen; the server does the crediting.
    static constexpr Money reward = 100'000;

    enum class Kind { account, facebook };
    struct Options {
        kavo_loading::Options socialLoginWait;
        /// Also once the balances, and with them the links, are known after a link whose outcome was not.
        std::function<void()> onAnswered;
    };

    AccountLinks(App& app, FramedScreen& host, Options options);
    AccountLinks(const AccountLinks&) = delete;

    void initRegisterPopup(Kind kind);

private:
    void startSocialLogin();
    void socialLoginEnded(const SocialLoginEvent& event);
    void socialIdReceived(const GraphAnswer& answer);
    void tellSocialFailure();
    void answered(net::ResultCode result, bool& isLinked, std::optional<std::string> text);
    /// Its answer did not come: the link, and its reward, may have been made.
    void tellUnknown();

    App& app_;
    FramedScreen& host_;
    Options options_;
    MoneyAction link_;
};

}  // namespace vemora::rewards
