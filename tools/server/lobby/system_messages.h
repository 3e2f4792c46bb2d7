#pragma once

#include "server/core/module.h"

namespace vemora::server {

/// Events, notices, the games' rules and headlines, and the web pages that some of them are.
class SystemMessages : public Module {
public:
    explicit SystemMessages(Server& server);

private:
    Answer list(const Request& request) const;
};

}  // namespace vemora::server
