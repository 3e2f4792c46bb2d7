#pragma once

#include "server/core/module.h"

namespace vemora::server {

/// The HTTP calls that come before a login, and stand-ins for the geolocation and the profile-picture services.
class WebApi : public Module {
public:
    static constexpr int accountsPerDevice = 5;

    explicit WebApi(Server& server);

    /// Whether the call carries the token that "initialize" hands out.
    bool isAuthorised(const WebCall& call) const { return call.token == token_; }

private:
    WebReply registerAccount(const WebCall& call);
    WebReply forgotPassword(const WebCall& call);
    WebReply versionConfiguration(const WebCall& call);

    std::string token_;
};

}  // namespace vemora::server
