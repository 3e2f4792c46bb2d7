#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace vemora {
class Random;
class TestClient;
namespace server {
class InProcessServer;
}  // namespace server
}  // namespace vemora

namespace vemora::soak {

/// What a hostile server does to make the client hold more and more: frames that claim gigabytes, and floods of
/// notices and chat. After each, the client's memory and nodes must have stayed within bounds, its session must go on
/// and its balances must be the server's.
class Attacks {
public:
    Attacks(server::InProcessServer& server, TestClient& client, Random& random)
        : server_(server), client_(client), random_(random) {}
    ~Attacks();

    /// From a lobby with a session open and a quiet line.
    void run();
    /// At a table of Tiến lên or Sâm, whoever sits there plays card after card in one read: the cards on the table,
    /// their tweens and the bytes held stay bounded. Elsewhere nothing.
    void burstOfPlays();
    /// From now on the profile picture of `fID` comes too large to fetch or to decode, as no picture, or not at all.
    void spoilPicture(const std::string& fID);
    /// The profile pictures stored can all be shown, each no larger than an avatar needs, and they hold no more than
    /// their bound, as do those kept decoded.
    void checkStoredPictures();

    int hugeFrames = 0;
    int floodedNotices = 0;
    int burstPlays = 0;
    std::map<std::string, int> spoiledPictures;  ///< By the way they were spoilt.

private:
    void sendHugeFrame();
    void flood();
    /// The connection is back, and the player still logged in.
    void expectSessionGoesOn();

    /// A picture of one colour whose header alone is beyond what may be decoded, made at first use.
    const std::string& hugePicture();

    server::InProcessServer& server_;
    TestClient& client_;
    Random& random_;
    std::string hugePicture_;
};

}  // namespace vemora::soak
