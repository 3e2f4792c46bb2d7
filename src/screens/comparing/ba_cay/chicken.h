#pragma once

#include <functional>
#include <string>

#include "base/money.h"
#include "engine/group.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace vemora {
class App;
}

namespace vemora::comparing {

/// 999.999, then 1.234 K
std::string formatChickenValue(Money value);

/// The pot of Ba cây gà: an egg that hatches and grows up as the matches go by, with its value under it.
class Chicken : public Group {
public:
    static constexpr Vec2 centre{CX, CY - 50};

    /// Hidden while `turnCount` is below 1.
    Chicken(App& app, int turnCount, Money value);

    Money valueChicken() const { return value_; }

    /// A round of contributions begins: the pot shows.
    void beginTurn(int turnCount);
    /// What to call when a contribution lands. It does nothing once this pot has been emptied or replaced.
    std::function<void()> expect(Money amount);
    void fadeOut();
    /// An egg again, and worth nothing.
    void empty();
    void initChickenChat(const std::string& text);

private:
    void addChickenValue(Money amount);
    void setChickenValue(Money value);

    App& app_;
    Sprite& chicken_;
    Text& txtChicken_;
    std::string state_;
    int turnCount_;
    int series_ = 0;
    Money value_ = 0;
};

}  // namespace vemora::comparing
