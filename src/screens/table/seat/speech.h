#pragma once

#include <string>
#include <vector>

#include "engine/group.h"
#include "engine/picture.h"

namespace vemora {
class App;
}

namespace vemora::table {

// What a player says at the table. Each removes itself.

struct BubbleSide {
    bool isBelow = false;
    bool growsLeft = false;
};

/// How far the bubble's pointer reaches into the box that it speaks for.
inline constexpr double speechPointerReach = 16;

struct SpeechBubble {
    Node* node;
    Box box;  ///< What it takes in `parent` once grown, its pointer included.
};

/// The bubble stands above `avatar`, or below it, and points into it. Where it would lie on one of `clearOf`, it
/// slides along the avatar's edge to the nearest place that is free, as far as its pointer still reaches the avatar.
SpeechBubble addSpeechBubble(Group& parent, App& app, const std::string& text, const Box& avatar, BubbleSide side,
                             const std::vector<Box>& clearOf = {});

/// Both values come from another player: the picture is empty unless they name an emoticon.
Picture emoticonPicture(App& app, const std::string& pack, const std::string& index);
Node& addEmoticon(Group& parent, Picture picture, Vec2 at);

}  // namespace vemora::table
