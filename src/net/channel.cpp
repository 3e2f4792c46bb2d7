/*
 * Keeps one connection going and turns its byte stream into frames. connect() is called repeatedly
 * until it returns true; only then do send() and receive() do anything. Outgoing bytes queue in
 * unsent_, incoming ones in the splitter, and close() empties both so that nothing leaks into the
 * next connection.
 */
#include "net/channel.h"

namespace vemora::net {

bool Channel::connect(const std::string& host, std::uint16_t port, std::int64_t now) {
    auto state = socket_ ? socket_->poll() : Socket::State::closed;
    // A socket made at 100 and refused is left alone for the rest of second 100 and replaced at
    // 101. After close() there is no socket, so a new one is made at once.
    if (state == Socket::State::closed && (!socket_ || now != createdAt_)) {
        close();
        socket_ = network_.connect(host, port);
        createdAt_ = now;
        state = socket_->poll();
    }
    established_ = state == Socket::State::connected;
    return established_;
}

bool Channel::send(std::string_view frame) {
    if (!established_) return false;
    unsent_ += frame;
    flush();
    return true;
}

void Channel::flush() {
    // Erases just what the socket took: if it takes 6 of 10 bytes, 4 stay in front of the next
    // frame. The check for empty also keeps a null socket from being used after close().
    if (!unsent_.empty()) unsent_.erase(0, socket_->send(unsent_));
}

Channel::Arrivals Channel::receive() {
    if (!established_) return {};
    auto arrivals = split(socket_->receive());
    // Polled after reading, so bytes that came before the server closed are still returned. The |=
    // keeps a loss that split() found in the bytes.
    arrivals.lost |= socket_->poll() == Socket::State::closed;
    return arrivals;
}

Channel::Arrivals Channel::split(std::string_view bytes) {
    Arrivals arrivals;
    splitter_.append(bytes);
    while (auto frame = splitter_.next()) arrivals.frames.push_back(std::move(*frame));
    arrivals.lost = splitter_.isBroken();
    return arrivals;
}

void Channel::close() {
    socket_.reset();
    established_ = false;
    unsent_.clear();
    splitter_.clear();
}

}  // namespace vemora::net
