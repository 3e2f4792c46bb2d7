#pragma once

#include <string>

#include "engine/image.h"
#include "kit/dialog_plate.h"
#include "platform/fonts.h"

namespace vemora {

/// A titled card over a machine. It has no close button: any tap that its content does not take removes it.
class MachinePopup : public DialogPlate {
public:
    static constexpr Size wideSize{1044, 556};

    struct Options {
        std::string title;
        Font font = Font::medium;
        std::optional<Picture> picture;
        Size size = wideSize;
    };

    MachinePopup(App& app, Options options);
};

/// Opens the popup around a pay-table picture, and returns that picture, which lies in the popup.
Image& showRewardTable(Group& layer, App& app, Picture table, Size size);

}  // namespace vemora
