#pragma once

#include "server/core/module.h"

namespace vemora::server {

/// Moves premium currency: to another player, to one of the agents, or into chips.
class Transfers : public Module {
public:
    explicit Transfers(Server& server);

private:
    Answer transfer(const Request& request);
    WebReply listAgents(const WebCall& call);
};

}  // namespace vemora::server
