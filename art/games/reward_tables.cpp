// The pictures that spell out the pay tables.

#include "art/families.h"
#include "art/games/fairground.h"
#include "art/games/pay_tables.h"

#include <array>
#include <map>

namespace vemora::art {
namespace {

// Bounds are given by their centre, so the shift first undoes the text's own offset: a text 40
// wide and centred on 3 moves by 117 to start at 100. y is only added, not aligned.
Shape fromLeft(const Shape& text, double x, double y) {
    const Box b = text.bounds();
    return text.at(x - b.x + b.width / 2, y);
}

Shape toRight(const Shape& text, double x, double y) {
    return fromLeft(text, x - text.bounds().width, y);
}

std::string nameOf(const Value& entry) {
    return entry["name"].toString().value_or("");
}

// A missing multiple reads x0, since whole gives 0.
std::string times(const Value& multiple) {
    return "x" + std::to_string(whole(multiple));
}

/// What five, four and three of a symbol pay, in a column from `left` to `right`.
void symbolPays(Canvas& c, const Value& pay, double left, double right, double y, double size) {
    // The table's lists run upwards from three of a kind, so count - 3 is the index. The rows run
    // down from five, with four at y and the others 1.45 sizes above and below it.
    for (int count = 5; count >= 3; --count) {
        const double row = y + (4 - count) * size * 1.45;
        const Point badge{left + size / 2, row};
        plate(c, circle(size * 0.52).at(badge), ink::wine, {.rim = 1.4, .shadow = 0});
        caption(c, words(std::to_string(count), size * 0.75).at(badge));
        // The jackpot belongs to five of a kind alone; its text then replaces the multiple.
        const bool jackpot = count == 5 && pay.contains("jackpot");
        const Shape amount = words(jackpot ? "NỔ HŨ" : times(pay["pays"].at(count - 3)), size);
        caption(c, fromLeft(amount, left + size * 1.4, row), jackpot ? brightGold() : Paint(ink::paleGold));
        if (const int spins = whole(pay["freeSpins"].at(count - 3)); spins > 0) {
            const Shape note = words("+" + std::to_string(spins) + " lượt quay", 18, Font::Narrow);
            caption(c, toRight(note, right, row), rgb(0x8ef0a0));
        }
    }
}

/// The slot screen lays the machine's own symbols into the gap at the left of each cell.
void slotTable(Canvas& c, const Value& symbols) {
    // The first three symbols take the large cells and the next four the small ones, so their
    // order in the table decides their place. In a large cell the well starts at -304 and the text
    // at -146, which leaves 158 units for the symbol.
    for (int i = 0; i < 3; ++i) {
        const double y = -160 + 158 * i;
        well(c, box(396, 144, 14).at(-106, y));
        symbolPays(c, symbols.at(i), -146, 82, y, 27);
    }
    for (int i = 0; i < 4; ++i) {
        const double y = -182 + 120 * i;
        well(c, box(206, 102, 14).at(202, y));
        symbolPays(c, symbols.at(3 + i), 206, 298, y, 21);
    }
}

/// A hand written as "As Kh": rank and suit letters. A capital suit marks a card that does not count.
void sampleHand(Canvas& c, std::string_view hand) {
    // Each card takes three characters with its blank, so card i starts at i * 3. The capitals
    // come four places after the small letters: S is found at 4 and gives suit 1, as s does at 0,
    // but gets the shade on top. Each suit letter must be one of these eight.
    for (std::size_t i = 0; i < 5; ++i) {
        const char rank = hand.at(i * 3), letter = hand.at(i * 3 + 1);
        const auto place = int(std::string_view("scdhSCDH").find(letter));
        const int suit = place % 4 + 1;
        const Ink colour = suit > 2 ? ink::red : ink::night;
        c.placed({.x = 39.0 * double(i)}, [&] {
            c.fill(box(36, 48, 5), down({ink::white, ink::ivory}));
            c.fill(words(rank == 'T' ? "10" : std::string(1, rank), 22, Font::Narrow).at(0, -11), colour);
            c.fill(suitShape(suit, 18).at(0, 11), colour);
            if (place >= 4) c.fill(box(36, 48, 5), ink::night.alpha(0.55));
        });
    }
}

void pokerTable(Canvas& c, const Value& hands) {
    // The keys must match the hands of the pay table: at throws std::out_of_range for a hand
    // without a sample.
    const std::map<std::string, std::string_view> samples{
        {"royalFlush", "Th Jh Qh Kh Ah"},   {"straightFlush", "5s 6s 7s 8s 9s"}, {"fourOfAKind", "9s 9c 9d 9h 4S"},
        {"fullHouse", "Ks Kd Kh 8c 8d"},    {"flush", "2d 6d 9d Jd Kd"},         {"straight", "4c 5h 6s 7d 8c"},
        {"threeOfAKind", "Qs Qd Qh 3C 7D"}, {"twoPairs", "Ts Th 5c 5d AS"},      {"jacksOrBetter", "Js Jh 2C 6D 9S"}};
    // With nine hands, a picture 564 high gives each 552 / 9 = 61.3 units, and the first is
    // centred at -245.3.
    const double pitch = (c.height() - 12) / double(hands.items().size());
    double y = 6 - c.height() / 2 + pitch / 2;
    for (const Value& hand : hands.items()) {
        const bool jackpot = hand.contains("jackpot");
        well(c, box(596, pitch - 5, 10).at(0, y), jackpot ? ink::wine : ink::night.alpha(0.8));
        c.placed({.x = -270, .y = y}, [&] { sampleHand(c, samples.at(hand["hand"].toString().value_or(""))); });
        caption(c, fromLeft(words(nameOf(hand), 26, Font::Bold), -78, y));
        lettering(c, toRight(words(jackpot ? "NỔ HŨ" : times(hand["pays"]), 31), 284, y), brightGold());
        y += pitch;
    }
}

/// Only the handle, 34 units wide, shows while the page is parked at the screen's edge. It hangs high, under the
/// top bar's buttons, so that the banner of the seat at the right stays clear of it.
void mauBinhHelp(Canvas& c, const Value& rules) {
    constexpr double handleY = -170;
    // The page drawn later hides the right part of the handle; only -183 to -149.5 stays in sight.
    plate(c, box(60, 190, 16).at(-153, handleY), ink::wine, {.rim = 2.5, .shadow = 0});
    c.placed({.x = -167, .y = handleY, .turn = -90},
             [&] { caption(c, words("HƯỚNG DẪN", 19).at(0, 1), ink::paleGold); });
    const Shape page = box(333, 792, 16).at(17, 0);
    c.fill(page, down({ink::wine.darker(0.35), ink::burgundy, ink::night}));
    goldRim(c, page);
    lettering(c, words("CÁCH TÍNH CHI", 30).at(17, -358), brightGold());

    // A running cursor: heading and row draw at y and move it down, so the order of the calls is
    // the layout. The first heading lands at -310 and its first row at -269. With three headings,
    // 17 rows fit above the page's lower edge at 396.
    double y = -322;
    const auto heading = [&](std::string_view text) {
        c.placed({.x = 17, .y = y += 12}, [&] {
            ribbon(c, 300, 31, ink::wine.lighter(0.05));
            caption(c, words(text, 18).at(0, 1), ink::paleGold);
        });
        y += 41;
    };
    const auto row = [&](std::string_view name, const std::string& worth) {
        c.fill(box(305, 30, 7).at(17, y), ink::black.alpha(0.25));
        // The name may take 220 units, which ends it at 94 and leaves 66 for the worth.
        caption(c, fromLeft(words(name, 20, Font::Narrow, 220), -126, y));
        caption(c, toRight(words(worth, 20, Font::Narrow), 160, y), ink::gold);
        y += 32.5;
    };
    const auto stakes = [](const Value& count) { return std::to_string(whole(count)) + " chi"; };

    heading("SO BÀI");
    row("Thắng một chi", stakes(rules["rowWin"]));
    row("Sập cả ba chi", times(rules["sweepFactor"]));
    row("Binh lủng", "-" + stakes(rules["foul"]));
    for (const auto& [title, key] : {std::pair{"THẮNG TRẮNG", "naturalWins"}, {"CHI ĐẶC BIỆT", "bonuses"}}) {
        heading(title);
        for (const Value& entry : rules[key].items()) row(nameOf(entry), stakes(entry["pays"]));
    }
}

}  // namespace

void addRewardTables(Catalogue& catalogue) {
    // All three sections are read before a picture is added here, so a missing one throws before
    // any sheet is touched.
    const Value symbols = payTable(catalogue, "slot")["symbols"];
    const Value hands = payTable(catalogue, "miniPoker")["hands"];
    const Value rules = payTable(catalogue, "mauBinh");
    catalogue.sheet("img_v3/1slot").add("slot_rewardTable", 616, 468, [=](Canvas& c) { slotTable(c, symbols); });
    catalogue.sheet("img_v3/extra_sheet").add("minipoker_rewardTable", 636, 564, [=](Canvas& c) {
        pokerTable(c, hands);
    });
    catalogue.sheet("img_v3/frame_sheet").add("maubinh_hdann", 373, 800, [=](Canvas& c) { mauBinhHelp(c, rules); });
}

}  // namespace vemora::art
