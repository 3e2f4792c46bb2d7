#pragma once

#include <optional>

#include <functional>
#include <map>

#include "screens/shared/playable_games.h"
#include "screens/table/table.h"

namespace vemora::table {

/// A running match, as a room-state answer describes it.
struct SubInfoRecord {
    std::vector<net::RoomUserRecord> users;
    net::RoomRecord room;
    std::optional<net::RoomUserRecord> currTurnUser;
    int elapsedSeconds = 0;  ///< Of the current turn.
    std::vector<net::CompareChiRecord> compareChi;
    bool isNewTurn = false;
    bool keyTurn = false;
    std::vector<net::DiceThrow> history;
};

struct ReconnectRecord : SubInfoRecord {
    std::optional<Cards> cards;  ///< The player's own.
    std::optional<net::RoomUserRecord> lastTurnUser;
};

/// The whole seconds since a turn began: never below 0, and 0 without a time.
int elapsedSeconds(const Clock& clock, std::optional<std::int64_t> turnStartTime);

/// A game at the table. Its constructor builds its controls and registers its handlers with `ingame.listen`.
/// It is a node of the table's button layer, so its timers and whatever is added to it end with the visit.
class Plugin : public Group {
public:
    explicit Plugin(Table& table);

    /// The in-play buttons, hidden at first. The frame hides them when a reconnect finds the player in no match.
    Group& ingameBtnGroup;

    /// Every room-state answer of a running room, after the seats were refreshed.
    virtual void initSubInfo(const SubInfoRecord&) {}
    /// After initSubInfo, when a reconnect has brought the player back into the match.
    virtual void initReconnect(const ReconnectRecord&) {}
    /// A reconnect has found that the match ended while the player was away, or cannot learn whether it goes on: its
    /// end will never be announced.
    virtual void onMatchMissed() {}

    /// Ba cây gà: every room-state answer, before initSubInfo.
    virtual void initChicken() {}
    /// Mậu binh: after initSubInfo, when time has gone by.
    virtual void setupRRT(int /*elapsedSeconds*/) {}
    /// Ba cây: the frame's button "Đặt cược", and its four chips.
    virtual void setBet() {}
    virtual void addBet(Money /*value*/) {}

    /// Where the badge of the player's new level stands, when the game's own cards would lie under its usual place
    /// just above the player's avatar.
    virtual std::optional<Vec2> levelUpPlace() const { return std::nullopt; }

protected:
    Table& ingame;
    App& app;
};

/// Which plug-in plays which game. An area's install() says `app.state<table::Plugins>().add<Sam>(GameKey::SAM)`.
class Plugins {
public:
    explicit Plugins(App& app) : playable_(app.state<PlayableGames>()) {}

    /// Every visit makes a `T(table, args...)`. The game becomes playable.
    template <std::derived_from<Plugin> T, typename... Args>
    void add(GameKey game, Args... args) {
        makers_[game] = [args...](Table& table) -> Plugin& { return table.buttonGroup.add<T>(table, args...); };
        playable_.add(game);
    }

    /// For a game that has none, one that does nothing: the player can still leave.
    Plugin& make(Table& table) const;

private:
    PlayableGames& playable_;
    std::map<GameKey, std::function<Plugin&(Table&)>> makers_;
};

}  // namespace vemora::table
