#pragma once

#include <functional>
#include <string>

#include "engine/group.h"

namespace vemora {

/// The question that a store or a social network would ask in a window of its own: plainly not part of the game, and
/// marked as a test. It removes itself before it calls back.
class SandboxDialog : public Group {
public:
    struct Options {
        std::string title;
        std::string text;
        std::string acceptLabel;
        std::function<void(bool isAccepted)> onAnswer;
    };

    SandboxDialog(Engine& engine, Options options);

private:
    void addButton(const std::string& label, bool accepts);

    std::function<void(bool)> onAnswer_;
};

}  // namespace vemora
