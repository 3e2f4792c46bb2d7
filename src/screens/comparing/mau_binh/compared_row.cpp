/*
 * Places and draws the rows of cards that lie beside a seat while hands are compared, and words
 * their results. comparedRowsCorner sets the middle row by the seat's position, and the other two
 * lie rowPitch below and above it. comparedRows gives the box around all three to code that must
 * keep clear of them, and ComparedRow builds one row from cards that fly in. Both use the same
 * corner, so a change there moves the rows and the box together.
 */
#include "screens/comparing/mau_binh/compared_row.h"

#include <fmt/format.h>

#include "app/app.h"
#include "engine/shape.h"
#include "rules/mau_binh.h"
#include "screens/comparing/hand_layout.h"
#include "screens/comparing/small_card.h"

namespace vemora::comparing {
namespace {

using rules::ChiType;

constexpr double rowPitch = 50;
constexpr Size glyphSize{20, 20};
constexpr double glyphPitch = 10;
constexpr double badgeRadius = 20;
constexpr double badgeGap = 4;

/// Some categories win more in a certain row.
const char* bonusWords(ChiType type, std::size_t row) {
    // The first two tests take the named category and all that follow it in ChiType, so they
    // depend on the order of its enumerators; the last row's bonus goes to SAM_CO alone.
    if (row == 0 && type >= ChiType::TU_QUY) return " chi đầu";
    if (row == 1 && type >= ChiType::CU_LU) return " chi giữa";
    return row == 2 && type == ChiType::SAM_CO ? " chi cuối" : "";
}

/// The top-left corner of the middle row.
Vec2 comparedRowsCorner(const table::Seat& seat, Size line) {
    // Positions 2 and 4 have their rows beside the seat, so at 2 the left edge depends on the
    // line's width. Position 1 has them above its avatar and the rest below, centred on CX.
    const Box avatar = seat.avatarBox();
    switch (seat.pos) {
        // The badges of the middle rows and those of the side rows take turns in height, and between the rows at the
        // top and the player's own there is room for the badge of a new level.
        case 1: return {CX - line.width / 2, avatar.top - 105 - line.height / 2};
        case 2: return {seat.centre.x - resultReach - line.width, CY - 10 - line.height / 2};
        case 4: return {seat.centre.x + resultReach, CY - 10 - line.height / 2};
        default: return {CX - line.width / 2, avatar.bottom + 70};
    }
}

Size longLineOn(const ScreenArea& screen) {
    const Size card = SmallCard::sizeOn(screen, SmallCard::Type::normal);
    // Each card covers half of the one before, so n cards take (n + 1) / 2 widths: five cards take
    // three.
    return {card.width * static_cast<double>(rules::rowSizes.front() + 1) / 2, card.height};
}

}  // namespace

Box comparedRows(const table::Seat& seat) {
    const Size line = longLineOn(seat.screen());
    const Vec2 corner = comparedRowsCorner(seat, line);
    // Row 0 lies rowPitch below the corner and row 2 rowPitch above it, hence the extra pitch at
    // both ends.
    return {corner.x, corner.y - rowPitch, corner.x + line.width, corner.y + rowPitch + line.height};
}

std::string rowText(const net::ChiResult& result, std::size_t row) {
    const std::int64_t count = result.numOfChiTaken;
    const std::string outcome = count > 0   ? fmt::format(" - Thắng {} Chi", count)
                                : count < 0 ? fmt::format(" - Thua {} Chi", -count)
                                            : " - Hoà";
    // A fouled hand is tested first, so it hides a maubinh flag. With a count of -3 it reads "Binh
    // lủng - Thua 3 Chi"; with a positive count it says nothing.
    if (result.binhlung) return count > 0 ? "" : "Binh lủng" + outcome;
    if (result.maubinh && count < 0) return "Mậu Binh" + outcome;  // Beaten by a better one.
    if (result.maubinh) return fmt::format("Mậu Binh - Thắng {} Chi", count);
    Cards cards = result.cards;
    const ChiType type = rules::MAUBINH_rule::typeOfChi(cards).value_or(ChiType::MAU_THAU);
    // The bonus words go with a win only; a lost or drawn row gets the bare category.
    return fmt::format("{}{}{}", rules::nameOf(type), count > 0 ? bonusWords(type, row) : "", outcome);
}

ComparedRow::ComparedRow(App& app, const table::Seat& seat, const Options& options) : Group(app.engine) {
    const Size card = SmallCard::sizeOn(screen(), SmallCard::Type::normal);
    const std::size_t count = std::min(options.cards.size(), rules::rowSizes.front());
    const Size line{card.width * static_cast<double>(count + 1) / 2, card.height};
    // Rows count from the bottom: row 0 gets +50, row 1 gets 0 and row 2 gets -50. The cast comes
    // before the subtraction because 1 - 2 would wrap around in std::size_t.
    const Vec2 corner = comparedRowsCorner(seat, line) + Vec2{0, rowPitch * (1 - static_cast<double>(options.row))};
    // Beside the line's end, away from the avatar, where it hides no card.
    const double reach = badgeRadius + badgeGap;
    const Vec2 badge =
        corner + Vec2{seat.pos == 2 ? -reach : line.width + reach, card.height / 4 + glyphSize.height / 2};

    for (std::size_t index = 0; index < count; ++index) {
        // Origins are matched to cards by index, so both lists have to be in the same order.
        const Vec2 from = index < options.origins.size() ? options.origins[index] : seat.centre;
        Tween flight{.x = from.x, .y = from.y, .scale = 1};
        // The badge hangs on the last card's flight, so a row without cards gets no badge.
        if (index + 1 == count) {
            flight.onComplete = [this, &app, badge, chi = options.numOfChiTaken] { initChiTaken(app, chi, badge); };
        }
        const Vec2 place = corner + Vec2{card.width * static_cast<double>(index + 1) / 2, card.height / 2};
        add<SmallCard>(app, options.cards[index], SmallCard::Type::normal, place).tweenFrom(std::move(flight));
    }
}

void ComparedRow::initChiTaken(App& app, int count, Vec2 centre) {
    const std::string text = (count > 0 ? "+" : "") + std::to_string(count);
    auto& badge = add<Group>(centre);
    badge.add<Circle>({.radius = badgeRadius, .color = colors::black, .alpha = 0.8});
    // Centres the glyphs on the badge: the two of "+3" stand at -5 and 5.
    double x = -glyphPitch * static_cast<double>(text.size() - 1) / 2;
    for (const char sign : text) {
        const std::string glyph = sign == '+' ? "plus" : sign == '-' ? "minus" : std::string(1, sign);
        // Zero has no sign and takes the "_2" frames, the same as a loss.
        const std::string frame = fmt::format("char_{}{}", glyph, count > 0 ? "" : "_2");
        badge.add<Image>({.picture = app.assets.frame("button", frame), .size = glyphSize, .at = {x, 0}});
        x += glyphPitch;
    }
}

}  // namespace vemora::comparing
