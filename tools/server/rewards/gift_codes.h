#pragma once

#include "server/core/module.h"

namespace vemora::server {

/// A few fixed codes, each good once for every account.
class GiftCodes : public Module {
public:
    explicit GiftCodes(Server& server);

private:
    Answer redeem(const Request& request);
};

}  // namespace vemora::server
