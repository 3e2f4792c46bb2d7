/*
 * Puts the test in the server's place: the client writes to and reads from strings in memory, and
 * the fixture builds the answers and takes apart the requests. Each socket shares a Peer with the
 * network, which is how the test reaches the far end. Bytes that arrive are handled by the
 * client's Loop, which the helpers call themselves.
 */
#include "client_fixture.h"

#include <sstream>
#include <utility>

#include "net/account.h"

namespace vemora::net {
namespace {

class FakeSocket final : public Socket {
public:
    explicit FakeSocket(std::shared_ptr<Peer> peer) : peer_(std::move(peer)) {}
    // The peer outlives the socket because the network holds it too, so a test can still see the
    // close.
    ~FakeSocket() override { peer_->closedByClient = true; }

    // Unread bytes keep the socket connected even after the peer has closed, so the client gets to
    // read the last ones first.
    State poll() override { return peer_->toClient.empty() ? peer_->state : State::connected; }
    std::string receive() override { return std::exchange(peer_->toClient, {}); }
    std::size_t send(std::string_view bytes) override {
        if (peer_->state != State::connected) return 0;
        // A small limit imitates a socket that takes only part of a write: with 3, "abcde" leaves
        // "abc" and returns 3.
        const auto accepted = bytes.substr(0, peer_->acceptsPerCall);
        peer_->fromClient += accepted;
        return accepted.size();
    }

private:
    std::shared_ptr<Peer> peer_;
};

}  // namespace

std::string hex(std::string_view digits) {
    std::istringstream stream{std::string(digits)};
    std::string bytes;
    // Reads numbers parted by spaces and stops at the first that is not hexadecimal; "81 A1" gives
    // two bytes.
    for (int byte = 0; stream >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

Value json(std::string_view text) {
    return Value::parse(text).value();
}

std::unique_ptr<Socket> FakeNetwork::connect(const std::string&, std::uint16_t) {
    // The newest peer is last, where peer() looks for it.
    return std::make_unique<FakeSocket>(peers.emplace_back(std::make_shared<Peer>(Peer{stateOfNewSockets})));
}

std::vector<Frame> ClientFixture::takeSent() {
    FrameSplitter splitter(FrameSplitter::Side::server);
    // Taking the bytes out means that the next call sees only what was sent since.
    splitter.append(std::exchange(peer().fromClient, {}));
    std::vector<Frame> frames;
    while (auto frame = splitter.next()) frames.push_back(*frame);
    // Bytes left over would mean that the client had sent half a frame.
    EXPECT_EQ(splitter.heldBytes(), 0U);
    return frames;
}

std::vector<RequestCode> ClientFixture::takeSentCodes() {
    std::vector<RequestCode> codes;
    for (const auto& frame : takeSent()) codes.push_back(static_cast<RequestCode>(frame.code));
    return codes;
}

void ClientFixture::beginLogin() {
    client.loginWithUserAndPassword("teo", "hunter2", {"1.2.0", "Linux", "6.1", "desk", "device", ""});
    client.Loop();
}

void ClientFixture::logIn() {
    beginLogin();
    // The desc field is JSON inside a string, hence the escaped quotes.
    answer(RequestCode::AUTH, R"({"sessionid": "5", "desc": "{\"id\": 7}"})");
    answer(RequestCode::SEND_KEEP_ALIVE);
    takeSent();
}

void ClientFixture::wait(int seconds) {
    for (int second = 0; second < seconds; ++second) {
        // Goes second by second, so that timers falling due on the way run in turn and not all
        // after one jump.
        clock.advance(1000);
        client.Loop();
    }
}

void ClientFixture::arrive(const std::string& bytes) {
    // Needs a connection to have been made, as peer() takes the last one.
    peer().toClient += bytes;
    client.Loop();
}

void ClientFixture::answer(RequestCode code, std::string_view payload, ResultCode result) {
    arrive(buildVeltResponse(code, result, json(payload)));
}

void ClientFixture::notify(int code, std::string_view payload) {
    arrive(buildVeltUpdate(code, json(payload)));
}

void ClientFixture::serverCloses(const std::string& lastBytes) {
    // Closed first, then the last bytes: poll() still says connected until they are read, and with
    // none the Loop finds the socket closed at once.
    peer().state = Socket::State::closed;
    arrive(lastBytes);
}

}  // namespace vemora::net
