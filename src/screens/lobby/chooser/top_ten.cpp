/*
 * Draws the ranking panel with a placeholder in each row, then writes the players' names over them
 * when showPlayers() is called. The rows are made once, in the constructor, and names_ keeps hold
 * of their texts, so an update changes no layout.
 */
#include "screens/lobby/chooser/top_ten.h"

#include "app/app.h"
#include "base/utf8.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "engine/widgets/scroll_view.h"
#include "net/ranking.h"

namespace vemora::lobby {
namespace {

// The list starts 110 down and 5 in, which leaves 4 free below it and 5 on either side.
constexpr Size listSize{TopTen::panelSize.width - 10, TopTen::panelSize.height - 114};
constexpr double margin = 15;
constexpr double rankEnd = 50;
constexpr double rowGap = 20;
constexpr Color ruleColor = Color::rgb(38, 25, 11);
constexpr std::array medalColors{Color::rgb(255, 209, 102), Color::rgb(205, 214, 228), Color::rgb(226, 150, 96)};

}  // namespace

TopTen::TopTen(App& app, Vec2 topLeft) : Group(app.engine, topLeft) {
    // Limits the text to the room between its x and the right margin, so a long name is fitted
    // instead of leaving the panel.
    const auto write = [&app](Group& parent, std::string text, Vec2 at, Vec2 anchor = anchors::left) -> Text& {
        return parent.add<Text>({.text = std::move(text),
                                 .font = fontStyle,
                                 .size = smallFontSize,
                                 .at = at,
                                 .anchor = anchor,
                                 .color = app.theme.mainTextColor,
                                 .fitWidth = panelSize.width - margin - at.x});
    };
    add<Image>({.picture = app.assets.frame("frame", "layout_bxh"), .size = panelSize, .anchor = anchors::topLeft});
    write(*this, "BẢNG XẾP HẠNG", {margin, 25});
    const Text& rankHead = write(*this, "TOP", {margin, 65});
    const Text& nameHead = write(*this, "Tài khoản", {rankHead.bounds().right + 10, 65});

    auto& list = add<ScrollView>({.size = listSize, .topLeft = {5, 110}});
    Group& rows = list.content();
    const double lineHeight = nameHead.height();
    double middle = lineHeight / 2;
    for (std::size_t row = 0; row < names_.size(); ++row) {
        Text& rank = write(rows, std::to_string(row + 1) + ".", {rankEnd, middle}, anchors::right);
        // The heading's x belongs to the panel and the row's to the list, so the list's own x is
        // taken off to align the two.
        names_[row] = write(rows, "(chưa có)", {nameHead.x - list.x, middle});
        // Only the first three rows have a medal colour; the rest keep the theme's.
        if (row < medalColors.size()) rank.color = names_[row]->color = medalColors[row];
        rows.add<Rect>({.size = {listSize.width, 2},
                        .at = {0, middle + (lineHeight + rowGap) / 2},
                        .anchor = anchors::left,
                        .color = ruleColor});
        middle += lineHeight + rowGap;
    }
}

// Takes the players in the order given. Rows beyond the end of a short list keep the text they
// had, and players beyond the last row are ignored.
void TopTen::showPlayers(const std::vector<net::LeaderboardRow>& topUsers) {
    for (std::size_t row = 0; row < std::min(names_.size(), topUsers.size()); ++row) {
        names_[row]->setText(utf8::shorten(topUsers[row].displayName, 14, 12, " ..."));
    }
}

}  // namespace vemora::lobby
