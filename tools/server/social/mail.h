#pragma once

#include "server/core/module.h"

namespace vemora::server {

struct Letter {
    std::string title;
    std::string content;
    std::optional<Money> chips;       ///< Makes it a reward to claim.
    const Account* sender = nullptr;  ///< The game itself when left out.
};

/// Every account's inbox, newest first. A full inbox loses its oldest message.
class Mail : public Module {
public:
    explicit Mail(Server& server);

    /// Files the letter and returns its record, without telling the client.
    Value put(Account& recipient, const Letter& letter);
    /// Files it and tells the client.
    void deliver(Account& recipient, const Letter& letter);

private:
    Answer send(const Request& request);
    Answer claim(const Request& request);
};

}  // namespace vemora::server
