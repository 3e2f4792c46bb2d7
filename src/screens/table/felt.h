#pragma once

#include <vector>

#include "base/signal.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora::table {

class Table;

/// The room, the table and its title.
class Felt : public Group {
public:
    explicit Felt(Table& ingame);

    /// The card table, which grows with the screen's height. The seats stand round it.
    static Size tableSize(const ScreenArea& screen);

    // Only at the dice tables.
    Weak<Image> frame;
    Weak<Image> frameCasino;
    Weak<Image> tab_bar;

    /// The game and the stake.
    void showGameTitle();
    /// The room's number and its stake, after the stake has changed.
    void showRoomTitle();
    /// Of the title's letters, on the stage.
    Box titleBounds() const;
    /// Of the card table's cloth within its rim, or of the frame that the dice tables' felt hangs from the top bar or
    /// lays round the doors, as it shows, on the stage.
    Box clothBounds() const;
    /// The title fades out while anything shown in `layer` lies on its plaque, and back in once it has gone. Each
    /// call adds a layer.
    void keepTitleClearOf(Group& layer);
    /// The same for a layer whose pieces stay where they appear, such as the seats' results: the title gives way at
    /// once rather than after a second look. `shown` tells when a piece appears; the title watches the layer in every
    /// frame only while such a piece grows in.
    void giveTitleWayTo(Group& layer, Signal<>& shown);

private:
    void watchForAWhile(const Weak<Group>& layer);
    double addCardTable();
    double addDiceTable();
    void setTitle(std::string text, Color color);
    std::string word() const;
    std::string stake() const;
    std::string diceTitle() const;
    void showTitle(bool isShown);
    bool isTitleCovered() const;
    Box letterBox() const;

    Table& ingame_;
    Weak<Image> table_;  ///< The card table.
    Weak<Rect> titlePlate_;
    Weak<Text> title_;
    bool isTitleShown_ = true;
    std::vector<Weak<Group>> coveringLayers_;
    Handle watching_;
    double watchEnds_ = 0;
};

}  // namespace vemora::table
