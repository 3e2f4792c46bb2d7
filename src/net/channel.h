#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/wire/frame.h"
#include "platform/socket.h"

namespace vemora::net {

/// At most one socket, with the bytes that belong to it: those not yet sent and those not yet a whole frame.
class Channel {
public:
    struct Arrivals {
        std::vector<Frame> frames;
        bool lost = false;  ///< The server has closed the connection, or sent what is no frame.
    };

    explicit Channel(Network& network) : network_(network) {}

    bool hasSocket() const { return socket_ != nullptr; }

    /// One poll, on a new socket if there is none. A refused socket is made anew at most once in each second `now`.
    bool connect(const std::string& host, std::uint16_t port, std::int64_t now);
    /// Drops the frame unless connect() has succeeded, and then says so. What the socket does not take waits for
    /// flush().
    bool send(std::string_view frame);
    void flush();
    Arrivals receive();
    /// Takes `bytes` as if the socket had given them.
    Arrivals split(std::string_view bytes);
    void close();

private:
    Network& network_;
    std::unique_ptr<Socket> socket_;
    std::int64_t createdAt_ = 0;
    bool established_ = false;
    std::string unsent_;
    FrameSplitter splitter_{FrameSplitter::Side::client};
};

}  // namespace vemora::net
