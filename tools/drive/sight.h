#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace vemora {

class Engine;
class Node;

/// A node that is on show: neither hidden, at alpha 0, off the screen nor clipped away. Others may cover it.
struct Sight {
    enum class Kind { text, image, other };

    Node* node;  ///< Good until the next frame.
    Kind kind;
    std::string name;  ///< The text, or the picture's frame or file name.
    Box box;           ///< On the stage.
    Box shown;         ///< The part of `box` that the screen and the clips leave.

    bool isText(std::string_view text) const { return kind == Kind::text && name == text; }
    /// A file may be named with or without its folders.
    bool isImage(std::string_view image) const;
};

/// In drawing order, the topmost last. Groups come before their children.
std::vector<Sight> lookAt(Engine& engine);

}  // namespace vemora
