#pragma once

#include <map>
#include <vector>

#include "base/signal.h"
#include "server/core/account.h"

namespace vemora::net {
struct Frame;
}

namespace vemora::server {

class Server;

/// The far end of a game connection. Its transport calls Sessions::disconnect before it goes.
class Peer {
public:
    virtual ~Peer() = default;
    /// Must not call back into the server.
    virtual void send(const Message& message) = 0;
};

/// Who is logged in on which connection. A session outlives its connection for a while, so that a client can recover.
class Sessions {
public:
    /// Longer than the client goes on trying.
    static constexpr Millis recoveryTime = 90'000;

    explicit Sessions(Server& server) : server_(server) {}

    /// Answers one request, and only then sends the notifications that it caused.
    void receive(Peer& peer, const net::Frame& frame);
    void disconnect(const Peer& peer);

    /// Lost when the player is not connected.
    void notify(const Account& account, Code code, Value payload);
    void notifyAll(Code code, const Value& payload);
    /// Ends the session and tells its client so.
    void expire(Account& account);

    bool isOnline(const Account& account) const;
    Account* accountOn(const Peer& peer) const;

    Signal<Account&> loggedIn;      ///< A new session; not a recovery.
    Signal<Account&> disconnected;  ///< The connection went; the session may still be recovered.
    Signal<Account&> loggedOut;     ///< The session ended: by sign-out, by expiry or for a new login.

private:
    struct Session {
        std::uint32_t id = 0;
        std::string device;
        Peer* peer = nullptr;
        Subscription expiry;
    };

    Answer handle(Peer& peer, const net::Frame& frame, const Value& payload);
    Answer authenticate(Peer& peer, std::uint32_t formerId, const Value& login);
    Answer welcome(Account& account, bool isRecovery);
    void end(Account& account);

    Server& server_;
    std::map<UserId, Session> sessions_;
    std::uint32_t lastId_ = 0;
    bool answering_ = false;
    std::vector<std::pair<Peer*, Message>> afterAnswer_;
};

}  // namespace vemora::server
