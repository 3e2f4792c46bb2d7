#pragma once

#include <vector>

#include "net/games/card_games.h"
#include "screens/table/seat/seat.h"

namespace vemora::comparing {

/// The main pot and the side pots of Liêng, in the middle of the table.
class Pots : public Group {
public:
    explicit Pots(App& app);

    /// The chips of the seat's bet fly to the centre; its label stays.
    void sweep(const table::Seat& seat);
    /// Shows the sum as one stack, then one labelled stack for each pot.
    void initPot(std::vector<net::PotRecord> pots);
    void destroyPot();
    /// Pays the pot on show that has the result's order, if this seat is its taker.
    void initEndmatchPot(const net::PotRecord& result, const table::Seat& seat);

private:
    struct Pot {
        int order = 0;
        Weak<Group> chips;
        Weak<Group> label;
    };

    Group& addStack(Money amount, double x);
    Group& addLabel(Money amount, double x, bool isBelow);
    void splitPot(const std::vector<net::PotRecord>& pots);

    App& app_;
    std::vector<Pot> pots_;
    Handle splitTimer_;
};

}  // namespace vemora::comparing
