#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "base/scope.h"
#include "engine/picture.h"

namespace vemora {

class App;

// Profile pictures of the social network, kept in the caches folder as "<fID>.png". An id comes from the server and
// goes into a path and an address, so one with anything but letters, digits, "_" and "-" has no picture. Every player
// who sits down may bring an id of their own, so the folder keeps no more than `mostSocialPictures`: before another is
// fetched, the least recently stored give way, the player's own aside.

inline constexpr std::size_t mostSocialPictures = 500;

/// Empty while none is stored.
Picture socialPicture(App& app, const std::string& fID);
/// `onStored` runs once the picture is there. A failure is only logged.
Subscription downloadSocialPicture(App& app, const std::string& fID, std::function<void()> onStored);
/// After a login: fetches the player's own picture and keeps `avaDownloaded` true to it.
void downloadOwnPicture(App& app);

}  // namespace vemora
