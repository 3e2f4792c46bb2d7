#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace vemora::server {

class Server;

/// Serves game connections on a loopback port, for as long as the acceptor's context runs.
void acceptPlayers(asio::ip::tcp::acceptor& acceptor, Server& server);

}  // namespace vemora::server
