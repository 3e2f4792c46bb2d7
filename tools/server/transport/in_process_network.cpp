/*
 * Carries game traffic between client sockets and the server in memory. Bytes that a LinkSocket
 * sends are split into frames by its Link and go to receive(), which logs the request, applies at
 * most one control and passes it to the sessions unless an answer is forced. Messages return
 * through Link::send(), where the filter and then a control's delivery can act, and collect in
 * `unread` until the socket reads them.
 */
#include "server/transport/in_process_network.h"

#include <algorithm>
#include <utility>

#include "net/wire/frame.h"
#include "server/core/server.h"

namespace vemora::server {

/// One connection. It is shared with the client's socket, which may outlive the network.
class InProcessNetwork::Link final : public Peer, public std::enable_shared_from_this<Link> {
public:
    explicit Link(InProcessNetwork& network) : network_(network) {}

    void send(const Message& original) override {
        if (!network_) return;
        Message message = original;
        if (network_->filter && !network_->filter(message)) return;
        // Taken out before it is called, so it handles one answer; notifications go past it and
        // leave it in place.
        if (message.isAnswer && nextAnswer) return std::exchange(nextAnswer, nullptr)(shared_from_this(), message);
        toClient(message.bytes());
    }

    void toClient(std::string_view bytes) {
        if (network_ && !network_->isSilent && !isDead) unread += bytes;
    }

    void toServer(std::string_view bytes) {
        if (network_->isSilent || isDead) return;
        splitter_.append(bytes);
        while (const auto frame = splitter_.next()) {
            // Handling a frame can close this link, so the network is checked again for each one;
            // frames left after a close are discarded.
            if (network_) network_->receive(*this, *frame);
        }
        if (splitter_.isBroken()) close();
    }

    void close() {
        // The pointer is cleared before the sessions hear of it, so a message sent during the
        // disconnect goes nowhere and a second close() does nothing.
        if (InProcessNetwork* network = std::exchange(network_, nullptr).get())
            network->server_.sessions.disconnect(*this);
    }

    bool isOpen() const { return bool(network_); }

    std::string unread;
    Delivery nextAnswer;
    bool isDead = false;

private:
    // Null once the link is closed; isOpen() relies on this.
    Weak<InProcessNetwork> network_;
    net::FrameSplitter splitter_{net::FrameSplitter::Side::server};
};

class InProcessNetwork::LinkSocket final : public Socket {
public:
    explicit LinkSocket(std::shared_ptr<Link> link) : link_(std::move(link)) {}
    ~LinkSocket() override { link_->close(); }

    // A closed link still counts as connected while bytes are unread, so the client can fetch what
    // arrived before the close.
    State poll() override { return link_->isOpen() || !link_->unread.empty() ? State::connected : State::closed; }
    std::string receive() override { return std::exchange(link_->unread, {}); }
    std::size_t send(std::string_view bytes) override {
        if (!link_->isOpen()) return 0;
        link_->toServer(bytes);
        return bytes.size();
    }

private:
    std::shared_ptr<Link> link_;
};

bool RequestKind::matches(RequestCode otherCode, const Value& payload) const {
    return code == otherCode && (!type || payload["type"].toInteger() == type->value);
}

InProcessNetwork::~InProcessNetwork() {
    cutAll();
}

std::unique_ptr<Socket> InProcessNetwork::connect(const std::string&, std::uint16_t) {
    // Closed links are removed here and not in close(), which cutAll() calls while it walks this
    // list.
    std::erase_if(links_, [](const auto& link) { return !link->isOpen(); });
    const auto& link = links_.emplace_back(std::make_shared<Link>(*this));
    if (refusesConnections) link->close();
    // Stored per link, so resetting the network's flag does not revive this connection.
    link->isDead = acceptsDeadConnections;
    return std::make_unique<LinkSocket>(link);
}

void InProcessNetwork::receive(Link& link, const net::Frame& frame) {
    const RequestCode code{frame.code};
    const Value payload = frame.decode().value_or(Value());
    // Looked up before the request is handled, so a login on a new connection is logged with user
    // 0.
    const Account* account = server_.sessions.accountOn(link);
    log.push_back({code, account ? account->id : 0, frame.sessionId, payload});

    std::optional<Control> control = takeControl(code, payload);
    if (control && control->forced) {
        echoType(code, payload, *control->forced);
        // This goes through Link::send(), so the filter sees forced answers as well.
        return link.send({true, frame.code, control->forced->result, control->forced->payload});
    }
    if (control) link.nextAnswer = control->deliver;
    server_.sessions.receive(link, frame);
    // A request that got no answer during the call must not leave its delivery to the next one.
    link.nextAnswer = nullptr;
}

std::optional<InProcessNetwork::Control> InProcessNetwork::takeControl(RequestCode code, const Value& payload) {
    for (Control& control : controls_) {
        // Used-up controls stay in the list and are skipped. After force(kind, answer, 2) and
        // drop(kind), requests one and two get the forced answer and the third loses its own.
        if (control.times <= 0 || !control.kind.matches(code, payload)) continue;
        --control.times;
        return control;
    }
    return std::nullopt;
}

std::shared_ptr<InProcessNetwork::Link> InProcessNetwork::linkOf(const Account& account) const {
    for (const auto& link : links_) {
        if (server_.sessions.accountOn(*link) == &account) return link;
    }
    return nullptr;
}

void InProcessNetwork::cut(const Account& account) {
    if (const auto link = linkOf(account)) link->close();
}

void InProcessNetwork::cutAll() {
    for (const auto& link : links_) link->close();
}

void InProcessNetwork::inject(const Account& account, std::string_view bytes) {
    if (const auto link = linkOf(account)) link->toClient(bytes);
}

void InProcessNetwork::force(RequestKind kind, Answer answer, int times) {
    controls_.push_back({kind, times, std::move(answer)});
}

void InProcessNetwork::drop(RequestKind kind, int times) {
    // The delivery does nothing, which loses the answer after the server has done the work.
    controls_.push_back({kind, times, {}, [](const auto&, const auto&) {}});
}

void InProcessNetwork::hold(RequestKind kind, int times) {
    const auto keep = [this](const auto& link, const Message& answer) { held_.emplace_back(link, answer); };
    controls_.push_back({kind, times, {}, keep});
}

void InProcessNetwork::delay(RequestKind kind, Millis by, int times) {
    const auto later = [this, by](const auto& link, const Message& answer) {
        // The filter has already run by now. The line's state is checked when the timer fires, so
        // an answer due on a closed or silent line is lost.
        delayed_ += server_.timers.after(by, [link, answer] { link->toClient(answer.bytes()); });
    };
    controls_.push_back({kind, times, {}, later});
}

void InProcessNetwork::repeat(RequestKind kind, int times) {
    const auto twice = [](const auto& link, const Message& answer) { link->toClient(answer.bytes() + answer.bytes()); };
    controls_.push_back({kind, times, {}, twice});
}

void InProcessNetwork::release() {
    // Answers go out in the order they were held, each on the link it was meant for, even if the
    // player has since reconnected on another.
    for (const auto& [link, answer] : std::exchange(held_, {})) link->toClient(answer.bytes());
}

int InProcessNetwork::count(RequestKind kind) const {
    return std::ranges::count_if(log, [&](const auto& request) { return kind.matches(request.code, request.payload); });
}

Value InProcessNetwork::last(RequestKind kind) const {
    // Searched from the back, so the latest match is found first.
    for (auto request = log.rbegin(); request != log.rend(); ++request) {
        if (kind.matches(request->code, request->payload)) return request->payload;
    }
    return {};
}

}  // namespace vemora::server
