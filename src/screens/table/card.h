#pragma once

#include "base/card_value.h"
#include "engine/group.h"
#include "engine/image.h"

namespace vemora {
class App;
}

namespace vemora::table {

/// A playing card whose origin is its top-left corner. A tap selects it; assign `onTouch` for anything else.
class Card : public Group {
public:
    /// How far a selected card stands above the others.
    static constexpr double raise = 40;
    static constexpr Size standardSize{125, 175};

    enum class Type {
        normal,
        threeCards,  ///< The large faces of Ba cây.
        back,
    };
    struct Options {
        CardValue value;
        Type type = Type::normal;
        Vec2 at;
    };

    Card(App& app, const Options& options);

    /// Cards grow with the screen, by the smaller of its width and its height.
    static Size sizeOn(const ScreenArea& screen, Type type = Type::normal);

    const CardValue value;
    Image& imgCard;
    Image& cardBorderGreen;  ///< Hidden at first, as is the red one.
    Image& cardBorderRed;
    bool isLocked = false;  ///< Lets touches through to what lies beneath.
    bool eaten = false;     ///< Taken from another player.

    bool isSelected() const { return isSelected_; }
    /// Raises or lowers the card from where it stands, unless it is in that state already.
    void setSelected(bool isSelected);

private:
    bool touch(const Touch& touch);

    bool isSelected_ = false;
};

/// Lays a card down a little askew, as a hand puts it on the felt.
void tiltAtRandom(Node& card, App& app);

/// The face of a card in the sheet "cards"; empty for a value that is no card.
Picture cardPicture(App& app, CardValue value);

}  // namespace vemora::table
