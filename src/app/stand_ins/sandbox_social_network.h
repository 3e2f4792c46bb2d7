#pragma once

#include "base/weak.h"
#include "platform/social_network.h"

namespace vemora {

class App;
class Node;

/// With the setting `sandbox` a login is a question to the player, and gives a made-up account that belongs to the
/// device; its token is "sandbox-" followed by its id. Without the setting every login fails.
class SandboxSocialNetwork final : public SocialNetwork {
public:
    explicit SandboxSocialNetwork(App& app) : app_(app) {}

    void publishInstall(const std::string& applicationId) override;
    Subscription login(std::function<void(const SocialLoginEvent&)> listener) override;
    void logout() override { isSignedIn_ = false; }
    Subscription request(const std::string& path, std::function<void(const GraphAnswer&)> listener) override;

private:
    std::string accountId() const;

    App& app_;
    Weak<Node> dialog_;
    bool isSignedIn_ = false;
};

}  // namespace vemora
