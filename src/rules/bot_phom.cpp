/*
 * Answers the decisions of a turn from the hand and the table alone and keeps no state between
 * calls. Taking, discarding and laying each arrange their own copy of the hand, so the caller's
 * order survives, and then read the meld marks that the arrangement left. Attaching needs no
 * arrangement: it tries each card against each laid meld.
 */
#include "rules/bot_phom.h"

#include <algorithm>

namespace vemora::rules::bot_phom {
namespace {

constexpr int meldSize = 3;
constexpr int fullChance = 6;

bool isMelded(const PhomCard& card) {
    return card.pair == Pair::melded;
}

/// In how many ways, from 0 to 6, a card could still complete somebody's meld, given the cards seen.
int chanceOf(CardValue value, CardSpan seen) {
    // The subtraction is widened to 64 bits so that extreme card numbers cannot overflow it.
    const auto isSeen = [&](int offset) {
        return std::ranges::any_of(seen, [&](CardValue other) {
            return other.face == value.face && std::int64_t{other.card} - value.card == offset;
        });
    };
    const int rank = value.card;
    const bool runsRuledOut[] = {
        rank == CardValue::ace || rank == 2 || isSeen(1) || isSeen(2),
        rank == CardValue::ace || rank == CardValue::king || isSeen(-1) || isSeen(1),
        rank == CardValue::king || rank == CardValue::queen || isSeen(-1) || isSeen(-2),
    };
    // Three of the six ways are sets. Two seen cards of the rank end them all, because this card
    // and the one remaining make only two. A 7 in mid-range with two other sevens seen and no
    // neighbours seen scores 6 - 3 = 3.
    const auto ofRank = std::ranges::count(seen, rank, &CardValue::card);
    return fullChance - static_cast<int>(std::ranges::count(runsRuledOut, true) + (ofRank >= 2 ? 3 : ofRank));
}

}  // namespace

bool checkEatenCard(PhomHand myCard, CardValue checkCard) {
    const int numberOfSuite = sortSuiteBest(myCard, SortMode::face);
    PhomHand tempSuite = myCard;
    // The new card goes in without the `eaten` mark, so the counts of taken cards below cover
    // earlier ones only.
    tempSuite.push_back({.value = checkCard});
    const int numberOfTempSuite = sortSuiteBest(tempSuite, SortMode::face);
    // Without a meld so far, the card is worth taking exactly when it makes the first one.
    if (numberOfSuite < meldSize) return numberOfTempSuite >= meldSize;
    if (numberOfTempSuite < numberOfSuite) return false;

    // From here the runs-first arrangement is judged, whichever mode gave the count above.
    sortSuite(tempSuite, SortMode::face);
    std::erase_if(tempSuite, [](const PhomCard& card) { return !isMelded(card); });
    const bool meldsCheckCard = std::ranges::count(tempSuite, checkCard, &PhomCard::value) > 0;
    if (numberOfTempSuite == numberOfSuite) {
        // With no gain in meld cards, the card must at least be in a meld itself. Below six meld
        // cards no earlier taken card may be among them; from six on, one may.
        const int takenAllowed = numberOfSuite < 2 * meldSize ? 0 : 1;
        return meldsCheckCard && std::ranges::count_if(tempSuite, &PhomCard::eaten) <= takenAllowed;
    }
    // Each taken card needs a meld of its own, and the new one two more cards.
    const auto taken = std::ranges::count_if(myCard, &PhomCard::eaten);
    // The bool counts as 1 and leaves the new card out. With one card taken before, 3 + 2 = 5
    // others are needed, so six meld cards including the new one are enough.
    return taken < 3 && std::ssize(tempSuite) - meldsCheckCard >= taken * meldSize + 2;
}

std::optional<CardValue> getSubmitCard(PhomHand myCard, Seats seats, DiscardOptions options) {
    sortSuiteBest(myCard, SortMode::number);
    Cards loose;
    Cards seen;
    // The hand's own melds count as seen, since nobody else can draw those cards. `loose` keeps
    // the arranged order, from partnered to loose, so its last card is the least useful.
    for (const PhomCard& card : myCard) (isMelded(card) ? seen : loose).push_back(card.value);
    if (loose.empty()) return std::nullopt;

    bool meldIsLaid = false;
    for (const Seat& seat : seats) {
        seen.insert(seen.end(), seat.playedCards.begin(), seat.playedCards.end());
        seen.insert(seen.end(), seat.eatenCards.begin(), seat.eatenCards.end());
        meldIsLaid = meldIsLaid || !seat.suiteList.empty();
    }
    // With nothing seen there is no evidence to weigh.
    if (options.lastLoose || (seen.empty() && !meldIsLaid)) return loose.back();

    // The lowest chance wins, and the backward search settles ties in favour of the less useful
    // card. Without `keyTurn`, a hand whose chances are all 2 or more falls through to its last
    // card.
    for (int chance = 0; chance <= (options.keyTurn ? 3 : 1); ++chance) {
        const auto card = std::find_if(loose.rbegin(), loose.rend(),
                                       [&](CardValue value) { return chanceOf(value, seen) == chance; });
        if (card != loose.rend()) return *card;
    }
    return loose.back();
}

std::optional<Melds> getSubmitSuite(PhomHand myCard) {
    if (sortSuiteBest(myCard, SortMode::number) < meldSize) return std::nullopt;
    // `grouping` rejects a hand with any card left over, so only meld cards may remain.
    std::erase_if(myCard, [](const PhomCard& card) { return !card.suite; });
    const auto setsFirst = grouping(myCard, SortMode::number);
    const auto runsFirst = grouping(myCard, SortMode::face);
    // Sets are preferred until a taken card is involved or they cannot be laid. If both groupings
    // fail, the result is an empty list, which differs from having no meld.
    if (runsFirst && (!setsFirst || std::ranges::any_of(myCard, &PhomCard::eaten))) return runsFirst;
    return setsFirst.value_or(Melds{});
}

std::optional<Attachment> getAttachCard(CardSpan myCard, Seats seats) {
    Attachment found;
    for (const CardValue& value : myCard) {
        for (const Seat& seat : seats) {
            for (const Cards& meld : seat.suiteList) {
                // Each card is tried alone: on a laid 3-4-5 a 6 fits, but a 7 does not, even with
                // the 6 in hand.
                if (!checkAttach(meld, {&value, 1})) continue;
                found.suite = meld;
                found.userId = seat.userID;
                found.cards.push_back(value);
            }
        }
    }
    if (found.cards.empty()) return std::nullopt;
    return found;
}

}  // namespace vemora::rules::bot_phom
