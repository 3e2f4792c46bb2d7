/*
 * Builds a titled card that a tap beside it closes, and a ready-made one around a pay table.
 */
#include "screens/shared/machine_popup.h"

#include "app/app.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora {

MachinePopup::MachinePopup(App& app, Options options)
    : DialogPlate(app, {.picture = std::move(options.picture), .size = options.size, .dim = std::nullopt}) {
    // The plate is made without a dim of its own; this one lies behind the rest, so the content
    // gets a tap first.
    auto& dim = addDim(*this, 0.7);
    dim.setPosition({});
    dim.toBack();
    dim.onTap([this] { remove(); });
    // Without this handler the card's background lets a tap through to the dim, which removes the
    // popup.
    background().onTouch = nullptr;

    add<Text>({.text = std::move(options.title),
               .font = options.font,
               .size = smallFontSize,
               .at = {0, card().top + 20},
               .anchor = anchors::top,
               .color = app.theme.mainTextColor});
}

Image& showRewardTable(Group& layer, App& app, Picture table, Size size) {
    auto& popup = layer.add<MachinePopup>(app, {.title = "BẢNG THƯỞNG",
                                                .font = fontStyle,
                                                .picture = app.assets.frame("extra", "layout_reward"),
                                                .size = {640, 648}});
    auto& image = popup.add<Image>({.picture = std::move(table), .size = size, .at = {0, 20}});
    // Keeps a tap on the table from reaching the dim and closing the popup.
    image.swallowTouches();
    return image;
}

}  // namespace vemora
