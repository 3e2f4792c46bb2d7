#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "base/scope.h"
#include "engine/picture.h"
#include "platform/canvas.h"

namespace vemora {

class App;

// Profile pictures of the social network, kept in the caches folder as "<fID>.png". An id comes from the server and
// goes into a path and an address, so one with anything but letters, digits, "_" and "-" has no picture. Every player
// who sits down may bring an id of their own, so the folder keeps no more than `mostSocialPictures`, holding no more
// than `mostSocialPicturesBytes` together: before another is fetched, the least recently stored give way, the
// player's own aside. What the server sends as a picture may be anything, so a download is cut off beyond
// `mostSocialPictureBytes`, a picture is decoded within `socialPictureBounds`, and what cannot be shown is not kept.
// A picture of that size takes a tenth of a second to decode, and a server may change the players at a table every
// second, so pictures are decoded beside the frame; the last few decoded are kept, so that a scene's new avatars show
// them at once, and let go of when their file is fetched again or removed, or another account logs in.

inline constexpr std::size_t mostSocialPictures = 500;
/// A profile picture is tens of kilobytes.
inline constexpr std::int64_t mostSocialPictureBytes = 2 << 20;
inline constexpr std::uintmax_t mostSocialPicturesBytes = 32 << 20;
/// Kept no larger than an avatar of 138 units is drawn at twice the design's size. One of more than four megapixels,
/// far beyond the 150 by 150 asked for, is not decoded at all: it would take 16 MiB for a moment.
inline constexpr ImageBounds socialPictureBounds{.mostPixels = 2048 * 2048, .longestSide = 2 * 138};

/// Hands `use` the stored picture of `fID` once it is decoded beside the frame, in this call where it was decoded
/// lately or at a later step: nothing while none is stored, nor for one that cannot be shown.
Subscription whenSocialPicture(App& app, const std::string& fID, std::function<void(const Picture&)> use);
/// `onStored` gets the picture once it is there and decoded. A failure is only logged.
Subscription downloadSocialPicture(App& app, const std::string& fID, std::function<void(const Picture&)> onStored);
/// After a login: fetches the player's own picture and keeps `avaDownloaded` true to it.
void downloadOwnPicture(App& app);

}  // namespace vemora
