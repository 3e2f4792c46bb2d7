/*
 * Builds the whole dialog in the constructor, from top to bottom. Each paragraph starts below the
 * measured bottom of the one before, the buttons follow in one row, and the card's background
 * comes last because its height depends on all of them.
 */
#include "engine/widgets/alert.h"

#include "engine/shape.h"
#include "engine/text.h"

namespace vemora {
namespace {

constexpr double cardWidth = 640;
constexpr double margin = 32;
constexpr double buttonGap = 16;
constexpr double buttonHeight = 68;
constexpr Color paper = Color::rgb(252, 247, 236);
constexpr Color ink = Color::rgb(48, 26, 30);
constexpr Color buttonColor = Color::rgb(138, 0, 55);

Text& addParagraph(Group& card, std::string text, Font font, double size, double top) {
    return card.add<Text>({.text = std::move(text),
                           .font = font,
                           .size = size,
                           .at = {0, top},
                           .anchor = anchors::top,
                           .color = ink,
                           .width = cardWidth - 2 * margin,
                           .align = Align::center});
}

}  // namespace

Alert::Alert(Engine& engine, Options options) : Group(engine) {
    addDim(*this, 0.6);
    auto& card = add<Group>(Vec2(CX, 0));
    const auto& title = addParagraph(card, std::move(options.title), Font::medium, 34, margin);
    const auto& message =
        addParagraph(card, std::move(options.message), Font::regular, 28, title.bounds().bottom + margin / 2);

    const double top = message.bounds().bottom + margin;
    // The distance between the centres of neighbouring buttons. Two buttons give (576 + 16) / 2 =
    // 296, so each is 280 wide and their centres lie at -148 and 148. Counting at least one button
    // avoids a division by zero.
    const double pitch =
        (cardWidth - 2 * margin + buttonGap) / static_cast<double>(std::max<std::size_t>(options.buttons.size(), 1));
    for (int index = 0; auto& label : options.buttons) {
        auto& button = card.add<Group>(
            Vec2(margin - cardWidth / 2 + pitch * (index + 0.5) - buttonGap / 2, top + buttonHeight / 2));
        button.add<Rect>({.size = {pitch - buttonGap, buttonHeight}, .color = buttonColor, .cornerRadius = 14});
        // The label may be 16 narrower than its button, which leaves 8 on either side.
        button.add<Text>({.text = std::move(label), .font = Font::medium, .size = 28, .fitWidth = pitch - margin});
        // The index is copied into the handler as the counter moves on, so each button reports its
        // own.
        button.onTap([this, index = index++, onClose = options.onClose] {
            remove();
            if (onClose) onClose(index);
        });
    }

    const double height = top + buttonHeight + margin;
    card.add<Rect>({.size = {cardWidth, height}, .anchor = anchors::top, .color = paper, .cornerRadius = 22}).toBack();
    // The buttons stay within reach however long the message is.
    card.y = std::min(CY - height / 2, screen().MAXY - height);
}

}  // namespace vemora
