#pragma once

#include "server/core/module.h"

namespace vemora::server {

/// The made-up prizes that premium currency buys, their pictures and each player's history.
class Prizes : public Module {
public:
    explicit Prizes(Server& server);

private:
    Answer redeem(const Request& request);
};

}  // namespace vemora::server
