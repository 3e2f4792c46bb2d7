#pragma once

#include "engine/group.h"

namespace vemora {
class App;
}

namespace vemora::account {

/// Apricot and peach blossoms that drift down the whole screen for ever. They take no touches.
class FallingBlossoms : public Group {
public:
    explicit FallingBlossoms(App& app);
};

}  // namespace vemora::account
