#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/node.h"

namespace vemora {

/// Owns its children and draws them in order, the last on top. Widgets and scenes derive from it.
class Group : public Node {
public:
    explicit Group(Engine& engine, Vec2 position = {});

    /// Makes a child on top: `add<Group>()`, `add<Seat>(app, 3)`. The engine is handed to a constructor that asks
    /// for it first. Keep the result in a Weak, unless it lives as long as its holder.
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        if constexpr (std::is_constructible_v<T, Engine&, Args...>) {
            return static_cast<T&>(adopt(std::unique_ptr<Node>(new T(engine(), std::forward<Args>(args)...))));
        } else {
            return static_cast<T&>(adopt(std::unique_ptr<Node>(new T(std::forward<Args>(args)...))));
        }
    }
    /// `add<Text>({.text = "Xin chào", .size = 32})`
    template <typename T>
    T& add(typename T::Options&& options) {
        return add<T, typename T::Options>(std::move(options));
    }
    /// `add<kavo_button>(app, {.text = "OK"})`
    template <typename T, typename Context>
    T& add(Context& context, typename T::Options&& options) {
        return add<T, Context&, typename T::Options>(context, std::move(options));
    }
    Node& adopt(std::unique_ptr<Node> child);

    /// Moves a node here from wherever it is, on top or to an index counted from the bottom. It keeps its x and y.
    void insert(Node& node, std::optional<std::size_t> index = std::nullopt);
    /// Removes every child.
    void clear();

    std::size_t numChildren() const { return children_.size(); }
    Node& child(std::size_t index) const { return *children_[index]; }
    /// A copy, so children may be removed or moved while it is walked.
    std::vector<Node*> children() const;

    /// Cancels the tweens of this group and of everything in it.
    void cancelAllTweens();

    /// Makes the group a clipping container: only this box, in its own coordinates, is drawn and touched.
    std::optional<Box> clip;

    Box localBounds() const override;
    Group* asGroup() final { return this; }
    void draw(Painter& painter) const override;

private:
    friend class Node;

    std::unique_ptr<Node> release(Node& child);

    std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace vemora
