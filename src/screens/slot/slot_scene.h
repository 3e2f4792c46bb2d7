#pragma once

#include <string>

#include "app/screen.h"
#include "app/sound_bank.h"
#include "kit/kavo_loading.h"
#include "screens/table_params.h"

namespace vemora::slot {

class ingame_SLOT;

/// The table at which a slot machine stands: its layers, the wait overlay, the sounds and the way out.
class SlotScene : public Screen {
public:
    SlotScene(App& app, TableSceneParams params);

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;
    void updateMoney() override;

    void initLoadingFade() { loading_.show(); }
    void destroyLoadingFade() { loading_.hide(); }
    void initNotification(std::string text);
    void quitGame();

    const net::RoomId roomId;  ///< It also names the machine's art.
    const Money bet;           ///< For one line.
    // These three are as the player found them.
    const Money jackpot;
    const Money myChip;
    const int freeSpins;

    Group& localGroup;  ///< Holds the three layers below; popups and effects go on top of them.
    Group& mainGroup;
    Group& hudGroup;
    Group& bottomGroup;
    SoundBank sound;

private:
    void onLeaveRoomDone(net::ResultCode result);
    void onSubscribeLobbyDone(net::ResultCode result, TableChooserParams chooser);
    void initOutScreenEffect(std::function<void()> onDone);

    const int zoneId_;
    const std::string lobbyName_;
    Loading loading_;
    Weak<ingame_SLOT> game_;
    bool autoQuit_ = false;  // The server has refused a leave before.
};

}  // namespace vemora::slot
