/*
 * Shows a built-in avatar at once and puts the social-network picture in its place when one comes,
 * either from what is stored or from a download. Both ways end in show(), and their handles are
 * kept apart so that a newer request can cancel an older one. Ring, mask and badge are scaled from
 * their measures at the standard size.
 */
#include "kit/avatar.h"

#include "app/app.h"
#include "app/social_pictures.h"
#include "kit/level_title.h"

namespace vemora {
namespace {

// At the standard size.
constexpr double ringSize = 160;
constexpr Size badgeSize{170, 74};
constexpr double badgeOverhang = 15;
static_assert(socialPictureBounds.longestSide >= 2 * Avatar::standardSize, "a social picture keeps its detail");

}  // namespace

Avatar::Options Avatar::own(App& app, Vec2 at) {
    const Player& player = app.player;
    return {
        .avatar = player.avatar, .fID = player.avaDownloaded ? player.fID : "", .allLevel = player.allLevel, .at = at};
}

Avatar::Avatar(App& app, const Options& options)
    : Group(app.engine, options.at),
      app_(app),
      image_(add<Image>({.size = {options.size, options.size}})),
      badgeRise_(options.badgeRise) {
    const double scale = options.size / standardSize;
    image_.setMask("img/mask.png", scale);
    add<Image>({.picture = app.assets.frame("frame", "avaBorder"), .size = {ringSize * scale, ringSize * scale}});
    setPicture(options.avatar, options.fID);
    setLevel(options.allLevel);
}

void Avatar::setPicture(std::string_view avatar, const std::string& fID) {
    download_.cancel();
    stored_.cancel();
    // The built-in avatar goes first: a stored picture that was decoded lately is shown within the
    // next call and would otherwise be covered again.
    show({}, avatar);
    stored_ = scope().keep(whenSocialPicture(app_, fID, [this](const Picture& picture) { show(picture, {}); }));
}

void Avatar::show(const Picture& social, std::string_view avatar) {
    showsSocialPicture_ = static_cast<bool>(social);
    image_.setPicture(social ? social : avatarPicture(app_, avatar));
}

void Avatar::setLevel(int allLevel) {
    // The old badge goes before the level is looked at, so that a level without an image leaves
    // none behind.
    vemora::remove(badge_);
    const LevelTitle level = LevelTitleRule(allLevel);
    if (!level.hasImage) return;
    // Found again from the picture's width: a size of 69 gives 0.5 and a badge of 85 by 37.
    // badgeRise_ is not scaled.
    const double scale = image_.width() / standardSize;
    badge_ = add<Image>({.picture = app_.assets.frame("extra", "icon_" + level.title),
                         .size = {badgeSize.width * scale, badgeSize.height * scale},
                         .at = {0, image_.bounds().bottom + badgeOverhang * scale - badgeRise_},
                         .anchor = anchors::bottom});
}

void Avatar::download(const std::string& fID) {
    // stored_ is left running, so a stored picture may still appear until the download arrives.
    download_.cancel();
    // What came may be no picture; the built-in avatar then stays.
    download_ = scope().keep(downloadSocialPicture(app_, fID, [this](const Picture& picture) {
        stored_.cancel();  // What was stored before is older.
        show(picture, {});
    }));
}

Picture avatarPicture(App& app, std::string_view avatar) {
    // An unknown name gives an empty picture here, and frame 1 of the same sheet stands in.
    const Picture picture = app.assets.find("button", avatar);
    return picture ? picture : app.assets.frame("button", "1");
}

}  // namespace vemora
