#pragma once

#include "engine/sprite.h"
#include "kit/kavo_button.h"

namespace vemora::table {

class Table;

/// What a player can do between matches, and the reminder to get ready.
class StartButtons : public Group {
public:
    explicit StartButtons(Table& ingame);

    kavo_button& btnStart;
    kavo_button& btnReady;
    kavo_button& btnUnready;  ///< Lies exactly over `btnReady`.
    kavo_button& btnSetBet;   ///< Ba cây.
    /// Points at `btnReady`, or at the button that pointAt() names. Empty until the reminder has come once.
    Weak<Sprite> handSprite;

    /// Where the buttons and the stake chips that this table may show stand, shown or not.
    std::vector<Box> places();
    /// Shows what the stage and the player's role call for, and restarts the reminder.
    void update();
    /// The hand stays as it is.
    void cancelReadyTimer() { readyTimer_.cancel(); }
    /// The hand goes too, and points at `btnReady` when it comes again.
    void removeReminder();
    /// The hand, where it shows, points at `button` from now on.
    void pointAt(const kavo_button& button);

private:
    void startMatch();
    void setReady(bool isReady);
    void remind();
    void placeHand();
    /// Everything round the button that the hand must leave in sight.
    std::vector<Box> keptClearOfTheHand();

    Table& ingame_;
    Group& imgChip_;
    Handle readyTimer_;
    const kavo_button* pointed_ = &btnReady;
};

/// The centre of a standard button in the row at the bottom right; place 0 is the rightmost.
Vec2 actionButtonPlace(const ScreenArea& screen, int place);

}  // namespace vemora::table
