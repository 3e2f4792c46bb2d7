#pragma once

#include "art/brush/bitmap.h"

#include <string_view>

namespace vemora::art {

/// One picture of the colour emoji font, at the size at which the font holds it.
Bitmap emojiPicture(std::string_view text);

}  // namespace vemora::art
