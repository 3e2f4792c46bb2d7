#pragma once

#include <string>

#include "app/screen.h"
#include "app/sound_bank.h"
#include "kit/kavo_loading.h"
#include "net/room.h"
#include "net/velt_client.h"
#include "screens/table/effects.h"
#include "screens/table/felt.h"
#include "screens/table/hand.h"
#include "screens/table/hud.h"
#include "screens/table/seats.h"
#include "screens/table/start_buttons.h"
#include "screens/table/table_kind.h"
#include "screens/table_params.h"

namespace vemora::table {

using net::GameKey;
using net::ResultCode;
using net::RoomAction;
using net::UserId;

class Plugin;
class Profiles;

enum class GameState { Waiting = 1, Playing, Ended };

/// The one scene of all card and dice games. It owns the room: seats, getting ready, chat and leaving. The game itself
/// is played by a Plugin, for which the public members are there. All of them live as long as the scene.
class Table : public Screen {
public:
    Table(App& app, const TableSceneParams& params);

    ~Table() override;

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;
    void updateOwnSeat() override;
    std::optional<ChipType> tableCurrency() const override { return chipType; }

    App& app;
    const TableSceneParams entry;
    const TableKind& kind;
    const ChipType chipType;
    net::RoomRecord tableDetails;  ///< The room as last heard of.

    GameState currentGameStage = GameState::Waiting;
    bool isReconnect = false;  ///< From a reconnect to the end of the next room-state answer.
    static constexpr int unreadRoomStatesAllowed = 3;
    static constexpr double roomStateRetryWait = 1500;
    int unreadRoomStates = 0;  ///< Damaged room-state answers since the reconnect, each asked for again.
    bool autoQuit = false;     ///< The player leaves when the match ends.
    SoundBank sound;

    // The layers, from the bottom up. What is added to `localGroup` later lies above them all.
    Group& localGroup;
    Group& mainGroup;
    Felt& felt;
    /// Chips on their way between the seats slide over the felt, under the cards and the seats that they pass.
    Group& chipLayer;
    Hand& hand;
    Group& bottomGroup;
    Group& buttonGroup;
    Seats& seats;
    Hud& hud;

    StartButtons& startButtons;
    Effects effects;

    /// A one-against-one lobby plays its base game.
    bool is(GameKey game) const { return net::gameKeyOf(entry.lobbyName) == game; }
    Plugin& plugin() const { return *Game_Model_; }
    /// Where the chat's button stands while the panel is closed.
    Box btnChat() const;
    /// Where the mini-game launcher rests while the player leaves it be: clear of the game's fixed controls in every
    /// phase of a match (fixedControls()). Settled when the game is loaded.
    Box launcherLane() const { return launcherLane_; }
    /// What stays put at this table whatever the phase, shown or not: the top bar, the chat button, the places of
    /// the layout's seats with their names and results, the own hand, and the start and in-play buttons.
    std::vector<Box> fixedControls();

    void initLoadingFade() { loading_.show(); }
    void destroyLoadingFade() { loading_.hide(); }
    /// The client, behind the loading fade: `ingame.request().passTurn()`.
    net::VeltClient& request();
    /// Asks for the room's state, without the fade.
    void getCurrentRoomInfo();

    void initNotification(std::string text);
    /// The toast of a dictionary key.
    void notify(std::string_view key) { initNotification(app.dictionary.getString(key)); }
    std::string not_enough_money() const;

    void updateStartGameButton() { startButtons.update(); }
    /// Takes the hand, the cards on the table and the large banner away.
    void clearLastMatch();
    /// The hook for a balance that runs low. This edition makes no offer there.
    void initTopupMessage() {}

    /// Registers a handler for the rest of the visit.
    template <net::Registry registry, typename... Args>
    void listen(const net::Listener<registry, Args...>& listener,
                typename net::Listener<registry, Args...>::Handler handler) {
        if constexpr (registry == net::Registry::request) {
            scope() += app.client.addRequestListener(listener, std::move(handler));
        } else {
            scope() += app.client.addNotificationListener(listener, std::move(handler));
        }
    }

private:
    void startListener();
    /// What the seats, the hands and the game's writing show within `area`.
    std::vector<Box> piecesWithin(const Box& area);
    /// Where a notice at the top may stand: in the widest stretch that the seats there leave free.
    Box noticeLane();
    /// The lane of the first row from `rowTop` down to the own avatar where a notice beside `pieces` is large enough to
    /// read.
    std::optional<Box> noticeLaneFrom(double rowTop, const std::vector<Box>& pieces);
    /// The place within `within` nearest `wanted` where something of `size` covers nothing on the felt, nor the row
    /// a notice would take, and that `fits` accepts; none when there is no such place.
    std::optional<Vec2> placeClear(Size size, Vec2 wanted, const Box& within, const Fits& fits);

    /// The first of a few places at the screen's corners and edges that covers none of fixedControls() nor the hands
    /// shown at a match's end, and leaves a notice a row to drop into; else the clear place nearest the first, off the
    /// felt where there is one.
    Box chooseLauncherLane();
    /// Whether a box in the top row leaves a notice room to drop into, with `taken` shown beside it.
    Fits leavesTheNoticeRoomBeside(const std::vector<Box>& taken);
    bool isMatchLeft() const;

    Box launcherLane_;
    std::uint32_t session_ = 0;  ///< In which she sat down.
    Loading loading_;
    std::unique_ptr<Profiles> profiles_;
    Plugin* Game_Model_ = nullptr;
};

}  // namespace vemora::table
