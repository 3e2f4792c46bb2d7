#pragma once

#include <string>

#include "engine/group.h"
#include "kit/avatar.h"

namespace vemora {

class App;

/// A player at a glance, for a large DialogPlate: avatar and stars beside a box of three lines.
/// It has the plate's coordinates.
class ProfileCard : public Group {
public:
    static constexpr Box infoBox{-187, -141, 417, 101};
    /// The centre line of the buttons under the box.
    static constexpr double buttonY = 175;

    struct Options {
        Avatar::Options avatar;  ///< Its position is the card's business.
        std::string displayName;
        std::string wealth;
        std::string lastLabel;
        std::string lastValue;
    };

    ProfileCard(App& app, Options options);

    /// Where the third line's value lies, for whatever is to follow it.
    const Box& lastValue() const { return lastValue_; }

private:
    Box lastValue_;
};

}  // namespace vemora
