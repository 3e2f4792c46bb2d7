#include "server/program/game_port.h"

#include <array>
#include <asio/write.hpp>
#include <utility>

#include "net/wire/frame.h"
#include "server/core/server.h"

namespace vemora::server {
namespace {

using asio::ip::tcp;

/// A peer that leaves more than this unfinished or unread is cut off.
constexpr std::size_t mostHeldBytes = 1 << 20;

/// Lives for as long as a read or a write is pending; the end of reading ends its part in the server.
class Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Server& server) : socket_(std::move(socket)), server_(server) {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    void read() {
        socket_.async_read_some(asio::buffer(incoming_), [self = shared_from_this()](auto error, std::size_t size) {
            if (!error && self->handle({self->incoming_.data(), size})) return self->read();
            self->server_.sessions.disconnect(*self);
            self->close();
        });
    }

    void send(const Message& message) override {
        queued_ += message.bytes();
        if (queued_.size() > mostHeldBytes) return close();
        if (writing_.empty()) write();
    }

private:
    /// False when the stream makes no sense any more.
    bool handle(std::string_view bytes) {
        splitter_.append(bytes);
        while (const auto frame = splitter_.next()) server_.sessions.receive(*this, *frame);
        return !splitter_.isBroken() && splitter_.heldBytes() <= mostHeldBytes;
    }

    void write() {
        writing_ = std::exchange(queued_, {});
        if (writing_.empty()) return;
        asio::async_write(socket_, asio::buffer(writing_), [self = shared_from_this()](auto error, std::size_t) {
            return error ? self->close() : self->write();
        });
    }

    void close() {
        asio::error_code ignored;
        socket_.close(ignored);
    }

    tcp::socket socket_;
    Server& server_;
    net::FrameSplitter splitter_{net::FrameSplitter::Side::server};
    std::array<char, 4096> incoming_{};
    std::string queued_;
    std::string writing_;
};

}  // namespace

void acceptPlayers(tcp::acceptor& acceptor, Server& server) {
    acceptor.async_accept([&acceptor, &server](asio::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (!error) std::make_shared<Connection>(std::move(socket), server)->read();
        acceptPlayers(acceptor, server);
    });
}

}  // namespace vemora::server
