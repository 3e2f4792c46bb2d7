#include "server/program/web_port.h"

#include <httplib.h>

namespace vemora::server {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t longestBody = 1 << 16;

/// The library's own default would let a second server share the port.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

WebPort::WebPort(int port) : server_(std::make_unique<httplib::Server>()) {
    server_->set_socket_options(reuseAddressOnly);
    server_->set_payload_max_length(longestBody);
    server_->set_keep_alive_max_count(1);  // An idle connection would hold up stop().
    if (port == 0) {
        port_ = server_->bind_to_any_port(loopback);
    } else if (server_->bind_to_port(loopback, port)) {
        port_ = port;
    }
}

WebPort::~WebPort() = default;

void WebPort::run(const std::function<WebReply(const WebCall&)>& answer) {
    const auto handle = [&answer](const httplib::Request& request, httplib::Response& response) {
        const WebReply reply = answer(WebCall::parse(request.target, request.body, request.get_header_value("token")));
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    server_->Get(".*", handle).Post(".*", handle).listen_after_bind();
}

void WebPort::stop() {
    server_->stop();
}

}  // namespace vemora::server
