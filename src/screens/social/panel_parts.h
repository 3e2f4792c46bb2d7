#pragma once

#include "kit/full_screen_frame.h"
#include "kit/kavo_button.h"

namespace vemora::social {

/// What the buttons take of the panel's height.
inline constexpr double buttonRowHeight = 105;

/// Two buttons on the frame's first page, at the bottom right of its panel.
void addPanelButtons(FullScreenFrame& frame, App& app, kavo_button::Options left, kavo_button::Options right);

/// What stands in place of an empty list.
void addEmptyNote(Group& page, std::string text);

}  // namespace vemora::social
