#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "base/scope.h"
#include "base/weak.h"
#include "platform/socket.h"
#include "server/core/account.h"

namespace vemora::net {
struct Frame;
}

namespace vemora::server {

class Server;

/// The requests that a control is about: a code, or `{code, type}`.
struct RequestKind {
    RequestKind(RequestCode code) : code(code) {}
    RequestKind(RequestCode code, Code type) : code(code), type(type) {}

    bool matches(RequestCode otherCode, const Value& payload) const;

    RequestCode code;
    std::optional<Code> type;
};

struct ReceivedRequest {
    RequestCode code;
    UserId userId = 0;  ///< 0 before a login.
    std::uint32_t sessionId = 0;
    Value payload;
};

/// Game connections to a server in the same process, whatever host and port are asked for, and every way in which a
/// test can make them misbehave. Real bytes travel; a request is handled at once and its answer can be read at once.
class InProcessNetwork final : public Network, public Trackable {
public:
    static constexpr int always = std::numeric_limits<int>::max();

    explicit InProcessNetwork(Server& server) : server_(server) {}
    ~InProcessNetwork() override;

    std::unique_ptr<Socket> connect(const std::string& host, std::uint16_t port) override;

    // The line

    /// Closes the player's connection from the server's side; the session can be recovered.
    void cut(const Account& account);
    void cutAll();
    /// Puts any bytes on the player's line.
    void inject(const Account& account, std::string_view bytes);
    bool refusesConnections = false;
    /// A dead line: connections stay open, but nothing passes either way.
    bool isSilent = false;
    /// As through a middlebox that has stopped forwarding: a connection opened meanwhile is accepted, and nothing ever
    /// passes on it, also once this is false again.
    bool acceptsDeadConnections = false;

    // The answers to the next `times` requests of a kind. Controls of one kind take effect in the order given.

    /// The request is not handled; this is its answer.
    void force(RequestKind kind, Answer answer, int times = 1);
    /// The request is handled, but its answer is lost.
    void drop(RequestKind kind, int times = 1);
    /// The answer waits for release(); later frames pass it.
    void hold(RequestKind kind, int times = 1);
    void delay(RequestKind kind, Millis by, int times = 1);
    /// The answer comes twice.
    void repeat(RequestKind kind, int times = 1);
    void release();
    /// Forgets the controls that are not used up.
    void clearControls() { controls_.clear(); }

    /// Sees every outgoing answer and notification and may change it; false drops it.
    std::function<bool(Message&)> filter;

    // What the clients sent

    std::vector<ReceivedRequest> log;
    int count(RequestKind kind) const;
    /// The payload of the latest such request; null when there was none.
    Value last(RequestKind kind) const;

private:
    class Link;
    class LinkSocket;
    using Delivery = std::function<void(const std::shared_ptr<Link>&, const Message&)>;

    struct Control {
        RequestKind kind;
        int times = 1;
        std::optional<Answer> forced;
        Delivery deliver;
    };

    void receive(Link& link, const net::Frame& frame);
    std::optional<Control> takeControl(RequestCode code, const Value& payload);
    std::shared_ptr<Link> linkOf(const Account& account) const;

    Server& server_;
    std::vector<std::shared_ptr<Link>> links_;
    std::vector<Control> controls_;
    std::vector<std::pair<std::shared_ptr<Link>, Message>> held_;
    Scope delayed_;
};

}  // namespace vemora::server
