#pragma once

#include <string>

#include "base/money.h"
#include "engine/group.h"
#include "engine/text.h"

namespace vemora {
class App;
}

namespace vemora::payment {

/// No list that the server sends is drawn beyond this many entries.
inline constexpr int longestList = 200;

inline constexpr Color amountColor = Color::rgb(255, 214, 102);

/// A text in the bold font.
Text& addLabel(Group& parent, Text::Options options);
/// A bold line in the middle of a table's cell, set smaller where it would not fit.
Text& addCell(Group& row, const Box& cell, std::string text, double size, Color color = colors::white);

/// For an overlay that is closing: a lobby screen beneath takes its headlines and balances up again.
void returnToLobbyScreen(App& app);

/// The premium balance on its plate, centred on its position.
class BalanceBox : public Group {
public:
    BalanceBox(App& app, Vec2 at);

    void setText(std::string text) { amount_->setText(std::move(text)); }
    /// From now on it shows whatever the player has.
    void followPlayer();

private:
    App& app_;
    Weak<Text> amount_;
};

}  // namespace vemora::payment
