#pragma once

#include "platform/socket.h"

namespace vemora {

class TcpNetwork final : public Network {
public:
    /// Tries each of the host's addresses in turn.
    std::unique_ptr<Socket> connect(const std::string& host, std::uint16_t port) override;
};

}  // namespace vemora
