/*
 * Decides which messages get a row and builds that row: an icon at the left, a headline and a date
 * beside it, a mark for status 0 and a rule at the foot. Rewards and ordinary messages differ in
 * icon and headline but share the layout. Coordinates are relative to the row's top-left corner,
 * and the inbox stacks the rows by pitch.
 */
#include "screens/social/mail_row.h"

#include "app/app.h"
#include "base/utf8.h"
#include "kit/avatar.h"
#include "kit/kavo_display_transition.h"
#include "kit/labels.h"

namespace vemora::social {
namespace {

using net::MessageType;

constexpr double rowHeight = 120;
constexpr double margin = 40;
// This is (96, 65). The wider of the two icons, 109 across, ends at 150.5, short of the text at
// 176.
constexpr Vec2 iconCentre{margin + 56, MailRow::pitch / 2};
constexpr double textLeft = 176;
constexpr Size markSize{44, 44};

std::string headline(App& app, const net::MailMessage& message) {
    const auto shortTitle = [&](const char* absent) {
        return utf8::shorten(message.title.value_or(absent), 19, 15, " ...");
    };
    if (message.type == MessageType::CLAIMABLE) {
        std::string line = shortTitle("") + " - " + message.content;
        // A line break in the content would push the headline down into the date. Replacing single
        // bytes does no harm to UTF-8, where this byte never occurs inside a longer character.
        std::ranges::replace(line, '\n', ' ');
        return utf8::shorten(line, 67, 63, " ...");
    }
    return app.dictionary.getString("friend.mess_sender") +
           utf8::shorten(message.senderName.value_or("Unknown User"), 30, 28) + "- ( " + shortTitle("Unknown Message") +
           " )";
}

}  // namespace

bool isListed(const net::MailMessage& message) {
    // Messages of a type other than these two are not listed, whatever their status.
    return message.type == MessageType::NORMAL || (message.type == MessageType::CLAIMABLE && message.status == 0);
}

MailRow::MailRow(App& app, const net::MailMessage& message, double width) : Group(app.engine) {
    // The area is 120 high and centred in a pitch of 130, so it covers y from 5 to 125 and leaves
    // 10 between neighbouring rows.
    addHitArea(*this, {width, rowHeight}, {width / 2, pitch / 2});
    if (message.type == MessageType::CLAIMABLE) {
        add<Image>({.picture = app.assets.frame("button", "icon_chip"), .size = {109, 109}, .at = iconCentre});
    } else {
        add<Avatar>(app, {.avatar = message.senderAvatar, .size = 96, .at = iconCentre});
    }

    const auto addLine = [&](std::string text, Font font, double size, double y) -> Text& {
        return add<Text>({.text = std::move(text),
                          .font = font,
                          .size = size,
                          .at = {textLeft, y},
                          .anchor = anchors::left,
                          .color = app.theme.mainTextColor,
                          .fitWidth = width - textLeft - margin - markSize.width});
    };
    addLine(headline(app, message), fontStyleBold, smallFontSize, 42);
    const Text& date = addLine(app.dictionary.getString("friend.mess_time") + message.createdDate, fontStyle, 26, 90);
    if (message.status == 0) {
        // Placed from the drawn bounds of the date, so the mark follows the text's real width with
        // a gap of 10.
        const Vec2 at{date.bounds().right + 10 + markSize.width / 2, date.y};
        drawAttention(add<Image>({.picture = app.assets.frame("button", "new"), .size = markSize, .at = at}), app);
    }
    addRule(*this, {margin, pitch - 2}, {width - 2 * margin, 2});
}

}  // namespace vemora::social
