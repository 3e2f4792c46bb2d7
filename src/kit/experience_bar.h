#pragma once

#include <string>

#include "engine/group.h"

namespace vemora {

class App;

/// The way to the next level, centred on its position. The fill stops at 100 percent; the text does not.
class ExperienceBar : public Group {
public:
    struct Options {
        double percent = 0;  ///< Written with up to two decimals.
        Size size{170, 42};
        Vec2 at;
        double textSize = 22;
        bool isTextCentred = true;  ///< Otherwise at the right end.
    };

    ExperienceBar(App& app, const Options& options);
};

}  // namespace vemora
