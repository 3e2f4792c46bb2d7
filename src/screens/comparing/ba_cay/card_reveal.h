#pragma once

#include <functional>

#include "screens/comparing/small_card.h"

namespace vemora::comparing {

/// One card of the hand, enlarged over the dimmed table, whose back the player drags off. There is no other way out.
class CardReveal : public Group {
public:
    /// `onRevealed` runs when the card lies face up in the hand again and this is gone.
    CardReveal(App& app, SmallCard& card, std::function<void()> onRevealed);

    /// Puts the card back as it was.
    void cancel();

private:
    Tween atHand() const;
    bool slideReveal(const Touch& touch);
    void letGo();
    void slideRevealComplete();

    Weak<SmallCard> card_;
    Vec2 handPlace_;
    std::function<void()> onRevealed_;
    Weak<Image> revealCard_;
    Weak<Image> revealCardBack_;
    Weak<Group> thumbs_;
    Vec2 lastPoint_;
};

}  // namespace vemora::comparing
