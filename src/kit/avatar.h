#pragma once

#include <string>
#include <string_view>

#include "engine/group.h"
#include "engine/image.h"

namespace vemora {

class App;

/// A player's round picture in its ring, centred on its position, with the level badge from level 20 up.
/// Names and ids may come straight from the server: whatever is unknown shows the default avatar.
class Avatar : public Group {
public:
    static constexpr double standardSize = 138;
    /// Of the round picture in its ring as it shows, to the ring's outer edge, at the standard size.
    static constexpr double shownRadius = 74;

    struct Options {
        std::string avatar;  ///< A frame of the button sheet.
        std::string fID;     ///< The stored social-network picture of this id is shown, if there is one.
        int allLevel = 0;
        double size = standardSize;  ///< Of the picture; ring and badge keep in proportion.
        Vec2 at;
        /// How far above its usual place the level badge stands, where something lies close below the avatar.
        double badgeRise = 0;
    };
    /// The signed-in player's.
    static Options own(App& app, Vec2 at);

    Avatar(App& app, const Options& options);

    /// Shows `avatar` until the stored social-network picture of `fID`, if there is one, is decoded beside the frame:
    /// one decoded lately shows at once.
    /// Also ends a download that is under way.
    void setPicture(std::string_view avatar, const std::string& fID = {});
    void setLevel(int allLevel);
    /// Fetches the social-network picture and shows it when it has arrived and is decoded: until then what was shown.
    void download(const std::string& fID);
    bool showsSocialPicture() const { return showsSocialPicture_; }

    /// The picture alone: its bounds are the ones to place things by.
    Image& image() const { return image_; }
    double badgeRise() const { return badgeRise_; }

private:
    void show(const Picture& social, std::string_view avatar);

    App& app_;
    Image& image_;
    Weak<Image> badge_;
    double badgeRise_;
    Handle stored_;
    Handle download_;
    bool showsSocialPicture_ = false;
};

/// The frame that an avatar's name stands for.
Picture avatarPicture(App& app, std::string_view avatar);

}  // namespace vemora
