#pragma once

#include <functional>

#include "engine/group.h"
#include "engine/picture.h"
#include "net/payment.h"

namespace vemora {
class App;
}

namespace vemora::payment {

/// A prize's name, picture and price, centred on its position. Only the picture takes taps.
class PrizeTile : public Group {
public:
    static constexpr Size size{290, 424};

    /// An empty picture is replaced by a stand-in.
    PrizeTile(App& app, const net::RewardItem& prize, Picture picture, std::function<void()> onChosen);
};

}  // namespace vemora::payment
