#pragma once

#include <cmath>
#include <map>

#include "screens/shedding/phom/board.h"
#include "shedding_test.h"

namespace vemora {

class Phom : public SheddingTest {
public:
    using SheddingTest::SheddingTest;

    /// A card outside the hand, as the player sees it.
    struct Lying {
        long x, y;
        bool isGreen;
        bool operator==(const Lying&) const = default;
    };

    /// The player opens; her tenth card is the first of the stock.
    void deal(const std::string& mine, const std::string& bobs, const std::string& stock) {
        sitWithBob("PHOM_SOLO");
        startMatch({mine, bobs}, stock);
    }
    /// Both throw away what they draw, Bob first.
    void drawAndDiscard(const Names& drawn) {
        for (std::size_t turn = 0; turn < drawn.size(); ++turn) {
            turn % 2 == 0 ? bobDoes(RoomAction::CALL_CARD) : press("Bốc bài");
            turn % 2 == 0 ? bobPlays(drawn[turn]) : play(drawn[turn]);
        }
    }
    /// Deals and plays on until the player has drawn the queen of diamonds in her last turn.
    void reachLastTurn(const std::string& mine, const std::string& bobs = "8c 8d 8h 2s Ah 2c 4h 10h Jc") {
        deal(mine, bobs, "Ks Kc Kd Kh Qs Qc Qd Qh");
        play("Ks");
        drawAndDiscard({"Kc", "Kd", "Kh", "Qs", "Qc"});
        press("Bốc bài");
    }
    void selectOnly(const std::string& text) {
        for (const table::Card* card : table().hand.selected()) tap(card->localToStage({20, 45}));
        select(text);
    }

    std::multimap<CardValue, Lying> lying() {
        std::multimap<CardValue, Lying> found;
        for (const table::Card* card : findAll<table::Card>()) {
            if (card->isInside(table().hand.cardInHandGroup())) continue;
            found.emplace(card->value,
                          Lying{std::lround(card->x), std::lround(card->y), card->cardBorderGreen.isVisible});
        }
        return found;
    }
    Lying lying(const std::string& card) {
        const auto all = lying();
        EXPECT_EQ(all.count(card_text::oneCard(card)), 1U) << card;
        const auto found = all.find(card_text::oneCard(card));
        return found == all.end() ? Lying{} : found->second;
    }
    /// Each card of the hand that lies on one on the table, with that one.
    std::vector<std::pair<CardValue, CardValue>> handOverTable() {
        std::vector<std::pair<CardValue, CardValue>> found;
        for (const table::Card* held : table().hand.cards()) {
            for (const table::Card* card : findAll<table::Card>()) {
                if (card->isInside(table().hand.cardInHandGroup())) continue;
                if (!held->stageBounds().intersection(card->stageBounds()).isEmpty())
                    found.emplace_back(held->value, card->value);
            }
        }
        return found;
    }
    std::vector<Cards> melds() {
        std::vector<Cards> found;
        for (const shedding::Meld* meld : findAll<shedding::Meld>()) found.push_back(meld->values());
        std::ranges::sort(found);
        return found;
    }
    Value about(std::size_t index) { return Value::object({{"userId", *seat(index).userID}}); }
};

inline void PrintTo(const Phom::Lying& card, std::ostream* out) {
    *out << card.x << ',' << card.y << (card.isGreen ? " green" : "");
}

}  // namespace vemora
