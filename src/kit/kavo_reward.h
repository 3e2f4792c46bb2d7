#pragma once

#include <optional>
#include <string>

#include "base/money.h"
#include "engine/group.h"
#include "engine/text.h"

namespace vemora {

class App;

/// A small popup with a message and a reward's amounts. A tap anywhere removes it.
class kavo_reward : public Group {
public:
    struct Options {
        std::optional<std::string> text;
        Money koin = 0;  ///< An amount is shown when it is above 0.
        Money gold = 0;
        std::string title = "THÔNG BÁO";
        Align align = Align::center;
    };

    kavo_reward(App& app, Options options);
};

}  // namespace vemora
