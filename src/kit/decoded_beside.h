#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/group.h"
#include "engine/picture.h"

namespace vemora {

class App;

/// Hands `use` the loose image at `path`, under the data folder, once it is decoded beside the frame, so that no frame
/// waits for it: at once when it is still loaded, otherwise in a later frame, while `owner` lives. A missing or damaged
/// file gives an empty picture.
void whenDecoded(Node& owner, App& app, std::string path, std::function<void(const Picture&)> use);

/// A backdrop: the whole window in the theme's background colour at once, whatever shape the window takes later, and
/// over it, centred, the image `image` of the image folder once it is decoded.
Group& addDecodedBackdrop(Group& parent, App& app, std::string_view image, Size size);

}  // namespace vemora
