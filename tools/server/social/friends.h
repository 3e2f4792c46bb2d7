#pragma once

#include "server/core/module.h"

namespace vemora::server {

/// Friendship begins and ends for both sides at once.
void setFriends(Account& one, Account& other, bool areFriends);

class Friends : public Module {
public:
    explicit Friends(Server& server);

private:
    Answer list(const Request& request);
    Answer add(const Request& request);
    Answer remove(const Request& request);
};

}  // namespace vemora::server
