#pragma once

#include <functional>
#include <memory>

#include "server/core/web.h"

namespace httplib {
class Server;
}

namespace vemora::server {

/// HTTP on a loopback port.
class WebPort {
public:
    /// Port 0 picks a free one.
    explicit WebPort(int port);
    ~WebPort();

    /// Negative when the port could not be had.
    int port() const { return port_; }

    /// Returns after stop(), once every call has been answered. `answer` is called on threads of its own.
    void run(const std::function<WebReply(const WebCall&)>& answer);
    /// From any thread; does nothing unless run() has begun.
    void stop();

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
};

}  // namespace vemora::server
