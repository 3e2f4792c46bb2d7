#pragma once

#include "net/wire/frame.h"
#include "server/in_process_server.h"

namespace vemora::server {

/// A connection without a client: a test speaks the protocol through it, alone or beside real clients.
class ScriptedPlayer {
public:
    /// Connects, and does not log in.
    explicit ScriptedPlayer(InProcessServer& server);
    /// Logs in with this name and the default password; makes the account if there is none.
    ScriptedPlayer(InProcessServer& server, const std::string& username);

    Account& account() const { return *server_.accounts.find(id_); }
    UserId id() const { return id_; }

    /// Sends a request and returns its answer; UNKNOWN_ERROR when none came.
    Answer ask(RequestCode code, const Value& payload = Value::object());
    /// Sends AUTH; the payload is kept for reconnect().
    Answer logIn(const Value& payload);
    /// Opens a new connection and authenticates with the old session id.
    Answer reconnect();
    /// Enters the zone with this lobby name and joins a room.
    Answer join(std::string_view lobbyName, Money bet = 1000, ChipType currency = ChipType::koin);
    /// An in-room action.
    Answer act(RoomAction action, const Value& fields = Value::object());

    /// Every answer and notification so far, in order.
    const std::vector<Message>& inbox();
    void clearInbox();
    /// The payloads of the notifications with this code.
    std::vector<Value> notified(Code code);
    /// The latest of them; null when there is none.
    Value latest(Code code);

private:
    InProcessServer& server_;
    std::unique_ptr<Socket> socket_;
    net::FrameSplitter splitter_{net::FrameSplitter::Side::client};
    std::vector<Message> inbox_;
    Value login_;
    std::uint32_t sessionId_ = 0;
    UserId id_ = 0;
};

}  // namespace vemora::server
