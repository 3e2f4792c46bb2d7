#pragma once

#include <functional>

#include "screens/table/card.h"

namespace vemora::comparing {

/// A card of a three-card hand: at half size, slightly askew, and centred on its position so that it can turn over.
class SmallCard : public Group {
public:
    using Type = table::Card::Type;

    SmallCard(App& app, CardValue value, Type faceType, Vec2 at);

    /// As it lies on the table.
    static Size sizeOn(const ScreenArea& screen, Type faceType);

    const CardValue value;

    Node& back() const { return back_; }
    /// True as soon as it begins to turn that way.
    bool isFaceUp() const { return isFaceUp_; }
    void setFaceUp(bool isFaceUp);
    /// Narrows to a sliver and widens again with the other side up.
    void turnOver(std::function<void()> onTurned = {});

private:
    Group& sides_;
    table::Card& face_;
    Image& back_;
    bool isFaceUp_ = true;
};

}  // namespace vemora::comparing
