#pragma once

#include "screens/dice/dice_table.h"

namespace vemora::dice {

/// Xóc đĩa: four two-faced discs, the main doors even and odd, and four small doors that each name a pattern.
class XocDia final : public DiceTable {
public:
    explicit XocDia(table::Table& table);

private:
    struct SmallDoor;

    void addMainDoor(int number, const char* label, Size labelSize, double x, double anchorOffset);
    void initVi(const SmallDoor& door);
    Image& addDisc(Group& parent, int face, double size, Vec2 at);

    void addDice(Group& viGroup, const net::DiceThrow& vi) override;
    std::vector<int> doorsHit(const net::DiceThrow& vi) const override;
    std::vector<PayIn> payIns(const DiceRoundResult& result) const override;
    void drawHistory(Group& card, std::span<const net::DiceThrow> history) override;

    /// On the screen, where the felt shows a door of its left half (side -1) or the mirror of it (side 1).
    Box painted(const Box& leftDoor, double side) const;
    /// The nearest point from which a door's highlight, and what the house pays it, keep to the felt.
    Vec2 onFelt(Vec2 point) const;

    const Size felt_;
    const Box feltArea_;  ///< On the screen.
};

}  // namespace vemora::dice
