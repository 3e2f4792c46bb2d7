#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vemora {

/// A TCP connection that never blocks, name lookup included. Destroying it closes it.
class Socket {
public:
    enum class State {
        connecting,
        connected,
        closed,  ///< Refused, broken or closed by the peer.
    };

    virtual ~Socket() = default;

    /// Drives a connect in progress. A close by the peer shows only after receive() has given its last bytes.
    virtual State poll() = 0;
    /// How many of the bytes were accepted; the caller offers the rest again later.
    virtual std::size_t send(std::string_view bytes) = 0;
    /// The bytes that have arrived, possibly none.
    virtual std::string receive() = 0;
};

class Network {
public:
    virtual ~Network() = default;

    /// Never null: a failure shows as a closed socket.
    virtual std::unique_ptr<Socket> connect(const std::string& host, std::uint16_t port) = 0;
};

}  // namespace vemora
