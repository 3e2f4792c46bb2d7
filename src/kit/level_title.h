#pragma once

#include <string>

#include "engine/group.h"

namespace vemora {

class App;

struct LevelTitle {
    std::string title;
    std::string starColour;
    int halfStars = 0;      ///< 0 to 10.
    bool hasImage = false;  ///< The title names the badge on the avatar; otherwise it is written out.
};

/// What a player's overall level is shown as.
LevelTitle LevelTitleRule(int allLevel);

/// Five stars centred on the position and, for a title without a badge, the title in brackets.
class LevelStars : public Group {
public:
    enum class Caption { below, right };
    struct Options {
        int allLevel = 0;
        Vec2 at;
        Caption caption = Caption::below;
    };

    LevelStars(App& app, const Options& options);
};

}  // namespace vemora
