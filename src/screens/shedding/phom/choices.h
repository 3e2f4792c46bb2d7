#pragma once

#include <functional>

#include "rules/phom.h"
#include "screens/shedding/phom/meld.h"

namespace vemora::shedding {

/// Two ways to lay the same cards, one above the other. A tap on either, or beside them, removes the popup.
class GroupingChoice : public Group {
public:
    using OnChosen = std::function<void(const rules::Melds&)>;

    GroupingChoice(App& app, const rules::Melds& top, const rules::Melds& bottom, OnChosen onChosen);

private:
    void addRow(App& app, const rules::Melds& melds, double y);

    OnChosen onChosen_;
};

/// Dims the table and lifts the melds that a card fits above it, until one is tapped.
class MeldChoice : public Group {
public:
    /// The melds, one at least, are borrowed from the layer in which they all lie.
    MeldChoice(Engine& engine, const std::vector<Meld*>& melds, std::function<void(const Meld&)> onChosen);

    /// Puts the melds back and removes the choice.
    void close();

private:
    Weak<Group> home_;
    Group& lifted_;
    std::function<void(const Meld&)> onChosen_;
};

}  // namespace vemora::shedding
