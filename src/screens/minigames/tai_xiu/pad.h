#pragma once

#include "base/money.h"
#include "engine/group.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace vemora {
class App;
}

namespace vemora::minigames {

/// One side of tài xỉu: the pad that takes the bets, with the amounts and the number of players on it.
class TaiXiuPad : public Group {
public:
    /// The values are those of a bet's `pot`.
    enum class Side { xiu = 0, tai = 1 };

    TaiXiuPad(App& app, Side side);

    // These show at the next changeText().
    Money allBet = 0;
    Money myBet = 0;
    int users = 0;

    void changeText();
    void celebrate();
    void rest();

    Node& surface() const { return surface_; }

private:
    Image& addLabel(const char* suffix);

    App& app_;
    const std::string name_;
    Sprite& surface_;
    Image& label_;
    Weak<Image> winnerLabel_;
    Text& allText_;
    Text& myText_;
    Text& usersText_;
};

/// The side that a total of three dice stands for.
inline TaiXiuPad::Side sideOf(int point) {
    return point > 10 ? TaiXiuPad::Side::tai : TaiXiuPad::Side::xiu;
}

}  // namespace vemora::minigames
