#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/shape.h"
#include "kit/dice_bowl.h"
#include "net/games/dice.h"
#include "screens/dice/chips.h"
#include "screens/table/plugin.h"

namespace vemora::dice {

using net::dice::DiceRoundResult;

/// A table at which everybody bets against a dealer. The server runs the rounds, takes or refuses every bet and names
/// the winners; this only shows it. A game lays out the doors and knows its dice.
class DiceTable : public table::Plugin {
public:
    void initSubInfo(const table::SubInfoRecord& match) override;
    void initReconnect(const table::ReconnectRecord& match) override;

protected:
    struct Variant {
        const char* title;
        Vec2 dishAt;
        Vec2 noticeAt;
        double closeUpScale = DiceBowl::closeUpScale;  ///< Of the dish while it is shaken and opened.
        double playersButtonMargin = 0;
        std::size_t historyLength = 0;
        const char* dealText;
        const char* betText;
        const char* closedText;                  ///< For a bet outside the betting time.
        const char* tooManyDoorsText = nullptr;  ///< Where the game has such a limit.
    };

    /// The game's constructor fills in `pot_`.
    DiceTable(table::Table& table, const Variant& variant);

    /// Lays the dice on the dish. They belong to `viGroup`, whose origin is the dish's centre.
    virtual void addDice(Group& viGroup, const net::DiceThrow& vi) = 0;
    /// One entry for each highlight.
    virtual std::vector<int> doorsHit(const net::DiceThrow& vi) const = 0;
    virtual std::vector<PayIn> payIns(const DiceRoundResult& result) const = 0;
    /// Fills the history popup's card, whose origin is its centre.
    virtual void drawHistory(Group& card, std::span<const net::DiceThrow> history) = 0;

    virtual void betAccepted(const net::RoomRecord&) {}
    virtual void betsClosed() {}
    /// The table was emptied: for a new round, or to draw the running one afresh.
    virtual void tableCleared(bool /*isNewRound*/) {}

    /// Makes a tap on the node a bet on the door.
    void takeBets(Node& node, int door);
    Picture picture(std::string_view frame) const { return app.assets.frame("minigame", frame); }
    double closeUpScale() const { return variant_.closeUpScale; }
    /// Dish, bowl and dice take so long to grow to their close-up, and to come back from it when bets open.
    static constexpr double bowlGrowTime = 400;

    // The layers, from the bottom up; notices and chips lie above the bowl.
    Group& taiXiuGroup_;
    /// The doors' plates, under the highlights of the doors that won.
    Group& plateGroup_;
    /// The doors' pictures and names, over the highlights, which would hide a name.
    Group& doorGroup_;
    DiceBowl& bowl_;
    Weak<Group> viGroup_;  ///< Above all, unless the game moves it.
    /// The doors' amounts and rates, above the chips and the highlights, which would hide them.
    Weak<Group> labels_;
    Doors pot_;

private:
    void setupGUI();
    void initMainGUI();
    void startListener();

    void updateState(const net::RoomRecord& room);
    void changeBowlEffect(net::RoundState state);
    /// The bowl is opened by the dice, not by a state.
    void openBowl();
    void showNotice(std::string text);
    void clearTable(bool isNewRound);
    void restoreChips(const net::RoomRecord& room, const net::RoomUserRecord& me);
    void initResult(const net::DiceThrow& vi);
    void initResultEffect(const Door& door);
    void storeBalances(const net::MatchResultUser& user);
    void initHistory();
    void initListPlayersInRoom(const std::vector<net::RoomUserRecord>& users);

    void onUpdatePeersDone(net::ResultCode result, net::RoomAction type, const std::vector<net::RoomUserRecord>& users);
    void onStartedMatchDone();
    void onUserSetBetDone(const net::dice::DiceBetNotice& notice);
    void onUserClearBetDone(const net::dice::DiceClearNotice& notice);
    void onEndedMatchDone(const DiceRoundResult& result);

    const Variant variant_;
    Weak<ChipTray> tray_;
    Weak<Rect> bgNoti_;
    Weak<Text> txtNoti_;
    Weak<Group> efxGroup_;
    Weak<Chips> chips_;
    Weak<Node> historyGroup_;
    Weak<Node> playersPanel_;

    net::RoundState currentState_ = net::RoundState::DEAL;
    bool isEndAwaited_ = false;            ///< A round is under way whose end has not been heard.
    bool wasEndMissed_ = false;            ///< Its end went by while the connection was away.
    std::vector<net::DiceThrow> history_;  ///< Oldest first.
};

}  // namespace vemora::dice
