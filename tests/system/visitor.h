#pragma once

#include "server/in_process_server.h"

namespace vemora {
class Random;
}

namespace vemora::soak {

/// A restless second player who comes to the table, gets ready, chats and leaves at any moment. It is wired straight
/// to the sessions, so the trouble on the client's line passes it by.
class Visitor final : private server::Peer {
public:
    Visitor(server::InProcessServer& server, Random& random, const std::string& name);
    ~Visitor() override;

    void join(int zoneId, Money bet, ChipType currency);
    void start();
    /// Does one thing in or about the room that `player` is in.
    void pester(const server::Account& player);
    void leave();
    server::Account& account() { return account_; }

private:
    void send(const server::Message& message) override;
    void ask(server::RequestCode code, const Value& payload = Value::object());
    void logIn();

    server::InProcessServer& server_;
    Random& random_;
    server::Account& account_;
    std::uint32_t sessionId_ = 0;
};

}  // namespace vemora::soak
