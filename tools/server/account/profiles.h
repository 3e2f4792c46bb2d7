#pragma once

#include "server/core/module.h"

namespace vemora::server {

/// What a player who is logged in asks and changes about accounts.
class Profiles : public Module {
public:
    static constexpr Money linkReward = 100'000;

    explicit Profiles(Server& server);

private:
    Answer userInfo(const Request& request);
    Answer changePassword(const Request& request);
    Answer linkAccount(const Request& request);
    Answer linkSocial(const Request& request);
    Answer keepFeedback(const Request& request);
};

}  // namespace vemora::server
