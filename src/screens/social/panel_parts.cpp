/*
 * Places the parts that the social screens share: a pair of panel buttons and the note for an
 * empty list.
 */
#include "screens/social/panel_parts.h"

#include "app/style.h"

namespace vemora::social {

void addPanelButtons(FullScreenFrame& frame, App& app, kavo_button::Options left, kavo_button::Options right) {
    constexpr double margin = 30, gap = 16, width = kavo_button::standardSize.width;
    // Positions are button centres, and replace an `at` set by the caller. The row centre lies 105
    // / 2 + 4 = 56.5 above the panel's bottom.
    right.at = {frame.panel().right - margin - width / 2, frame.panel().bottom - buttonRowHeight / 2 - 4};
    left.at = right.at - Vec2{width + gap, 0};
    frame.page(1).add<kavo_button>(app, std::move(left));
    frame.page(1).add<kavo_button>(app, std::move(right));
}

void addEmptyNote(Group& page, std::string text) {
    page.add<Text>({.text = std::move(text), .font = fontStyleBold, .size = smallFontSize, .at = {CX, CY}});
}

}  // namespace vemora::social
