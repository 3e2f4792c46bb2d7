/*
 * Answers social logins and requests locally, without a network. With the sandbox setting, a login
 * opens a dialog whose answer goes to the listener, and accepting it sets the signed-in flag that
 * later requests need. The account id is computed from the device id, so a device gets the same
 * account each time.
 */
#include "app/stand_ins/sandbox_social_network.h"

#include <utility>

#include "app/app.h"
#include "app/config.h"
#include "app/stand_ins/sandbox_dialog.h"
#include "engine/engine.h"
#include "platform/log.h"

namespace vemora {

using Phase = SocialLoginEvent::Phase;

void SandboxSocialNetwork::publishInstall(const std::string& applicationId) {
    app_.log.log("There is no social network to tell that application " + applicationId + " was installed");
}

Subscription SandboxSocialNetwork::login(std::function<void(const SocialLoginEvent&)> listener) {
    if (!app_.config.sandbox) {
        return app_.engine.timers().after(0, [listener] {
            listener(
                {.phase = Phase::loginFailed, .isError = true, .errorMessage = "This system has no social network"});
        });
    }

    const auto call = std::make_shared<Registration>();
    // Only one question stands at a time: a new login takes down the one before.
    remove(dialog_);
    dialog_ = app_.engine.stage().add<SandboxDialog>({
        .title = "Mạng xã hội thử nghiệm",
        .text = "Đăng nhập bằng tài khoản thử của thiết bị này?\nKhông có dữ liệu thật nào được sử dụng.",
        .acceptLabel = "Đăng nhập thử",
        .onAnswer =
            [this, call, listener](bool isAccepted) {
                // The exchange lets one answer through at most, and none once the caller has ended
                // the subscription.
                if (!std::exchange(call->active, false)) return;
                if (!isAccepted) return listener({.phase = Phase::loginCancelled});
                isSignedIn_ = true;
                listener({.phase = Phase::login, .isSession = true, .token = "sandbox-" + accountId()});
            },
    });
    // Ending the subscription only clears the flag; the dialog notices at its next frame and goes.
    dialog_->everyFrame([this, call](double) {
        if (!call->active) remove(dialog_);
    });
    return Subscription(call);
}

Subscription SandboxSocialNetwork::request(const std::string& path, std::function<void(const GraphAnswer&)> listener) {
    const bool isKnown = isSignedIn_ && path.ends_with("/me");
    const GraphAnswer answer{.isError = !isKnown, .id = isKnown ? accountId() : ""};
    return app_.engine.timers().after(0, [answer, listener] { listener(answer); });
}

std::string SandboxSocialNetwork::accountId() const {
    constexpr std::uint64_t idRange = 100'000'000'000'000;
    std::uint64_t hash = 0;
    // The remainder keeps the hash below 10^14, so the product with 131 fits 64 bits. Adding
    // idRange then makes every id 15 digits long: "AB" hashes to 65 * 131 + 66 = 8581 and gives
    // 100000000008581.
    for (const unsigned char byte : app_.device.deviceId) hash = (hash * 131 + byte) % idRange;
    return std::to_string(idRange + hash);
}

}  // namespace vemora
