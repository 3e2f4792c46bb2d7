#pragma once

#include <functional>
#include <optional>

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

    /// Asks for the picture every frame until it comes; an empty one is replaced by a stand-in.
    PrizeTile(App& app, const net::RewardItem& prize, std::function<std::optional<Picture>()> picture,
              std::function<void()> onChosen);

private:
    void showPicture(App& app, Picture picture, std::function<void()> onChosen);
};

}  // namespace vemora::payment
