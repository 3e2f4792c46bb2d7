/*
 * Draws a sheet with a test banner, a title, a text and two buttons over a dimmed scene, and
 * reports which button was tapped. The constructor builds it all, placed relative to CX and CY.
 * Either button takes the dialog down and passes its answer, true for accepting, to the stored
 * callback.
 */
#include "app/stand_ins/sandbox_dialog.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora {
namespace {

constexpr Size sheetSize{660, 420};
constexpr Size buttonSize{270, 72};
// Leaves 70 of the sheet's 660 units free, 35 on each side of the centred text.
constexpr double textWidth = sheetSize.width - 70;

constexpr Color paper = Color::rgb(250, 248, 243);
constexpr Color ink = Color::rgb(38, 40, 48);
constexpr Color amber = Color::rgb(255, 200, 61);
constexpr Color blue = Color::rgb(36, 104, 200);
constexpr Color stone = Color::rgb(224, 222, 217);

}  // namespace

SandboxDialog::SandboxDialog(Engine& engine, Options options) : Group(engine), onAnswer_(std::move(options.onAnswer)) {
    // Takes the focus from whatever field held it, so that typing does not go on beneath the
    // dialog.
    engine.input().setKeyboardFocus(nullptr);
    addDim(*this, 0.6);
    add<Rect>({.size = sheetSize, .at = {CX, CY}, .color = paper, .cornerRadius = 24});
    add<Rect>({.size = {400, 44}, .at = {CX, CY - 162}, .color = amber, .cornerRadius = 22});
    add<Text>(
        {.text = "CHẾ ĐỘ THỬ NGHIỆM · TEST", .font = Font::medium, .size = 24, .at = {CX, CY - 162}, .color = ink});
    add<Text>({.text = options.title, .font = Font::medium, .size = 38, .at = {CX, CY - 92}, .color = ink});
    add<Text>({.text = options.text,
               .size = 27,
               .at = {CX, CY + 12},
               .color = ink,
               .width = textWidth,
               .align = Align::center});
    addButton("Huỷ", false);
    addButton(options.acceptLabel, true);
}

void SandboxDialog::addButton(const std::string& label, bool accepts) {
    // Centres 300 apart with buttons 270 wide leave a gap of 30 between them.
    auto& button = add<Group>(Vec2{CX + (accepts ? 150 : -150), CY + 142});
    button.add<Rect>({.size = buttonSize, .color = accepts ? blue : stone, .cornerRadius = 16});
    button.add<Text>({.text = label, .font = Font::medium, .size = 30, .color = accepts ? colors::white : ink});
    button.onTap([this, accepts] {
        remove();
        onAnswer_(accepts);
    });
}

}  // namespace vemora
