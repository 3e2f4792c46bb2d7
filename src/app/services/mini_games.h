#pragma once

#include <cstdint>
#include <optional>

namespace vemora {

enum class MiniGame { taiXiu, miniPoker, luckySpin };

/// The three floating games, as other areas see them: `app.state<MiniGames>()`.
/// Does nothing until the mini-games have provided their own.
class MiniGames {
public:
    virtual ~MiniGames() = default;

    /// Whether this build has the mini-games: the launcher tells the player of them otherwise.
    virtual bool isBuilt() const { return false; }
    /// Makes the hidden tài xỉu window unless it exists.
    virtual void prepareTaiXiu() {}
    /// Tài xỉu subscribes. A panel that is already open is first unsubscribed and destroyed, then made anew.
    virtual void open(MiniGame) {}
    virtual void destroyAll() {}

    /// When the server last accepted a tài xỉu bet, in seconds since the epoch.
    std::optional<std::int64_t> globalExpire;
};

}  // namespace vemora
