#pragma once

#include <string>

#include "engine/group.h"

namespace vemora {

class App;

/// The plate of a heading or a tab. Its position is the top-left corner of its touch area.
class kavo_title : public Group {
public:
    /// Of the touch area; a long label widens it.
    static constexpr Size standardSize{268, 100};

    enum class Type { on, off };
    struct Options {
        std::string text;
        Type type = Type::on;
        Vec2 at;
        double maxWidth = 0;  ///< A label that would widen the plate beyond this is set smaller. 0: no limit.
        /// Of the touch area, for a row of tabs that must fit its strip: the plate narrows with it, and the label is
        /// set smaller where it must. 0: the standard width.
        double width = 0;
    };

    kavo_title(App& app, Options options);
};

}  // namespace vemora
