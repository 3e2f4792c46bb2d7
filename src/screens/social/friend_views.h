#pragma once

#include "engine/group.h"
#include "net/social.h"

namespace vemora {
class App;
}

namespace vemora::social {

/// A friend in the list. Its origin is its top-left corner.
class FriendRow : public Group {
public:
    static constexpr Size size{492, 120};
    static constexpr double pitch = 122;

    FriendRow(App& app, const net::FriendEntry& entry);

    void setSelected(bool isSelected) { highlight_->isVisible = isSelected; }

private:
    Weak<Node> highlight_;
};

/// The name by which the details, and questions about the friend, call them.
std::string detailName(const net::FriendEntry& entry);

/// A friend's portrait over four lines about them, from the top of `box`.
class FriendDetails : public Group {
public:
    FriendDetails(App& app, const net::FriendEntry& entry, const Box& box);

private:
    /// Returns where the line's value begins.
    Vec2 addLabel(int line, const char* key);
    void addValue(Vec2 at, std::string text);

    App& app_;
    Box lines_;
};

}  // namespace vemora::social
