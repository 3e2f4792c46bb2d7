#pragma once

#include "screens/lobby/frame/lobby_screen.h"
#include "screens/table_params.h"

namespace vemora::lobby {

class SlotRooms;
class TopTen;

/// Stands between a zone and its tables: the player picks a stake, a dice room or a slot machine, and the server
/// picks the room.
class TableChooser final : public LobbyScreen {
public:
    TableChooser(App& app, TableChooserParams params);

    void create() override;

private:
    void entered() override;
    void back() override;
    void userInfoReceived() override;
    void openAnnouncements() override;

    bool isSlot() const;
    void addPanels();
    void listenForPanels();
    void listenForMoves();
    void join(Money bet, ChipType type);
    void sitDown(TableSceneParams table);
    void refused(net::ResultCode result);

    TableChooserParams zone_;
    Weak<TopTen> topTen_;
    Weak<SlotRooms> slotRooms_;
};

}  // namespace vemora::lobby
