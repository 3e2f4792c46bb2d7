#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/group.h"

namespace vemora {

/// The system's own modal dialog, plain and unthemed. Add it to the stage; a button removes it.
class Alert : public Group {
public:
    struct Options {
        std::string title;
        std::string message;
        std::vector<std::string> buttons{"OK"};
        std::function<void(int button)> onClose;  ///< Buttons count from 0.
    };

    Alert(Engine& engine, Options options);
};

}  // namespace vemora
