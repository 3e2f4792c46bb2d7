#pragma once

#include <functional>

#include "kit/kavo_button.h"

namespace vemora::table {

class Table;

/// The buttons along the top edge.
class Hud : public Group {
public:
    explicit Hud(Table& ingame);

    /// Only at the dice tables, whose plug-in gives it its `onRelease`.
    Weak<kavo_button> btn_history;

    void slideIn();
    void slideOut(std::function<void()> onGone);
    /// The back button points the other way while the player waits to leave.
    void showAutoQuit(bool isSet);
    void showMailBadge() { mailBadge_->isVisible = true; }
    /// The stretch of the top edge between the buttons, as high as they are.
    Box topLane() const;

private:
    void settingTouch();
    void mailTouch();
    double hiddenY() const;

    Table& ingame_;
    Weak<kavo_button> back_;
    Weak<kavo_button> leftmostOnRight_;
    Weak<Image> leftDivider_;  ///< Beside the back button, at a dice table.
    Weak<Node> mailBadge_;
};

}  // namespace vemora::table
