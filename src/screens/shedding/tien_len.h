#pragma once

#include "screens/shedding/shedding_plugin.h"

namespace vemora::shedding {

/// Tiến lên đếm lá (TLMNDL): the first to finish wins, and the others pay for the cards they hold.
class TienLen : public SheddingPlugin {
public:
    explicit TienLen(table::Table& table);

private:
    void onDut3BichDone(UserId userId);
    void onThoi3BichDone(UserId loserId, UserId winnerId);
};

/// Plain Tiến lên (TLMN): play goes on until every place is taken.
class PlainTienLen : public SheddingPlugin {
public:
    explicit PlainTienLen(table::Table& table);

private:
    void showBanner(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;
    void flyChips(Seat&, const net::MatchResultUser&, const net::MatchEnd&) override {}
    void showCards(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;
};

}  // namespace vemora::shedding
