#pragma once

#include "screens/dice/dice_table.h"

namespace vemora::dice {

/// Bầu cua: six doors with a picture each, three dice that show those pictures, and in some rounds a lucky door.
class BauCua final : public DiceTable {
public:
    explicit BauCua(table::Table& table);

private:
    static Variant variant(const ScreenArea& screen);
    void addDoor(int number);
    void addDice(Group& viGroup, const net::DiceThrow& vi) override;
    std::vector<int> doorsHit(const net::DiceThrow& vi) const override { return vi.faces; }
    std::vector<PayIn> payIns(const DiceRoundResult& result) const override;
    void drawHistory(Group& card, std::span<const net::DiceThrow> history) override;

    void betAccepted(const net::RoomRecord& room) override;
    void betsClosed() override;
    void tableCleared(bool isNewRound) override;

    std::optional<net::LuckyDoor> luckySlot_;
    Weak<Node> multiplyGroup_;
};

}  // namespace vemora::dice
