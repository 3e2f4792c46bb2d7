#pragma once

#include <functional>
#include <string>

#include "base/scope.h"

namespace vemora {

struct SocialLoginEvent {
    enum class Phase { login, loginCancelled, loginFailed };

    Phase phase = Phase::loginFailed;
    bool isError = false;
    std::string errorMessage;
    bool isSession = false;  ///< The event is of the type "session" and carries the token.
    std::string token;
};

struct GraphAnswer {
    bool isError = false;
    std::string id;  ///< The user's id on the social network.
};

/// A listener runs once, in a later frame, unless its subscription has ended.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual void publishInstall(const std::string& applicationId) = 0;
    /// Asks for no extra permissions.
    virtual Subscription login(std::function<void(const SocialLoginEvent&)> listener) = 0;
    virtual void logout() = 0;
    /// A GET of a graph path, such as "v2.4/me".
    virtual Subscription request(const std::string& path, std::function<void(const GraphAnswer&)> listener) = 0;
};

}  // namespace vemora
