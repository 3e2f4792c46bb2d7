/*
 * Builds a popup with four group buttons and a numbered grid of line buttons. A group button
 * replaces the whole selection, while a line button adds or removes its own number. Both end in
 * select, which stores the list, redraws the marks and reports to the owner's callback.
 */
#include "screens/slot/line_picker.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/app.h"
#include "engine/shape.h"
#include "kit/kavo_button.h"

namespace vemora::slot {
namespace {

constexpr Size groupButtonSize{184, 78};
constexpr Size lineButtonSize{118, 70};
constexpr Size lineSpacing{153, 105};
constexpr int linesPerRow = 5;
constexpr double topInset = 100;

}  // namespace

LinePicker::LinePicker(App& app, Lines selected, std::function<void(const Lines&)> onChange)
    : MachinePopup(app, {.title = "CHỌN DÒNG"}), selected_(std::move(selected)), onChange_(std::move(onChange)) {
    background().swallowTouches();
    addGroupButtons(app);
    for (int line = 1; line <= lineCount; ++line) addLineButton(app, line);
    // Shows the initial selection without calling onChange_. It has to follow the loop, because it
    // dereferences every entry of selectLineBG_.
    showMarks();
}

void LinePicker::addGroupButtons(App& app) {
    // The even group is 2, 4 up to 20 and the odd one 1, 3 up to 19. The last group is empty, so
    // onChange_ can receive an empty list.
    const std::pair<const char*, Lines> groups[] = {{"slot_btn_chan", linesFrom(2, 2)},
                                                    {"slot_btn_le", linesFrom(1, 2)},
                                                    {"slot_btn_all", linesFrom(1)},
                                                    {"slot_btn_bochon", {}}};
    Vec2 at = Box::at({card().left + 30, card().top + topInset}, groupButtonSize).centre();
    for (const auto& group : groups) {
        addImageButton(*this, app, app.assets.getImageFromFrameAndIndex(group.first), groupButtonSize, at,
                       [this, lines = group.second] { select(lines); });
        at.y += groupButtonSize.height + 30;
    }
}

void LinePicker::addLineButton(App& app, int line) {
    const int row = (line - 1) / linesPerRow;
    const int column = (line - 1) % linesPerRow;
    const Box box =
        Box::at({card().left + 270 + lineSpacing.width * column, card().top + topInset + lineSpacing.height * row},
                lineButtonSize);

    // The mark is 4 units wider and higher than the button at the same centre, so 2 units show on
    // each side.
    selectLineBG_[line - 1] = &add<Image>({.picture = app.assets.getImageFromFrameAndIndex("slot_btnLine_selected"),
                                           .size = {122, 74},
                                           .at = box.centre()});
    addImageButton(*this, app, app.assets.getImageFromFrameAndIndex(fmt::format("slot_btnLine_{}", line)),
                   lineButtonSize, box.centre(), [this, line] { toggle(line); });
    const Vec2 corner{box.right, box.top};
    add<Circle>({.radius = 20, .at = corner, .color = colors::black});
    add<Text>({.text = std::to_string(line), .size = 20, .at = corner});
}

void LinePicker::toggle(int line) {
    Lines lines = selected_;
    // Erasing nothing means that the line was not chosen yet. Appending keeps the order of choice:
    // from {3, 7}, tapping 3 leaves {7}, and tapping it again gives {7, 3}.
    if (std::erase(lines, line) == 0) lines.push_back(line);
    select(std::move(lines));
}

void LinePicker::select(Lines lines) {
    selected_ = std::move(lines);
    showMarks();
    onChange_(selected_);
}

void LinePicker::showMarks() {
    for (int line = 1; Node * mark : selectLineBG_) mark->isVisible = std::ranges::count(selected_, line++) > 0;
}

}  // namespace vemora::slot
