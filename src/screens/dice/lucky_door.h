#pragma once

#include "screens/dice/door.h"

namespace vemora {
class App;
}

namespace vemora::dice {

inline constexpr Size bauCuaDoorSize{258, 186};

/// A frame that hops from door to door, ever slower, until it rests on the lucky one and shows its rate.
class LuckyDoorReel : public Group {
public:
    LuckyDoorReel(App& app, const Doors& doors, net::LuckyDoor lucky);

private:
    void showRate(App& app, double rate);
};

}  // namespace vemora::dice
