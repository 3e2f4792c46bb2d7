/*
 * Builds the page for paying by text message from a list of offers. buildSmsPage stores the list
 * and derives the providers from it, and each choice in the provider column runs buildSmsRows,
 * which replaces the three slots. A tap on a filled slot goes to compose, which hands the message
 * to the device's own messaging link. The stored list outlives a build because every change of
 * provider filters it again.
 */
#include "screens/payment/topup/sms_tab.h"

#include <fmt/format.h>

#include <cctype>

#include "app/app.h"
#include "base/amounts.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "engine/widgets/scroll_view.h"
#include "kit/kavo_popup.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "screens/payment/furniture.h"
#include "screens/payment/sums.h"
#include "screens/payment/topup/provider_column.h"

namespace vemora::payment {
namespace {

// Slot tops follow as 46, 204 and 362. The bar's y is measured within its slot, not from the
// panel.
constexpr std::size_t slotCount = 3;
constexpr double firstSlotTop = 46;
constexpr double slotPitch = 158;
constexpr Size barSize{820, 72};
constexpr double barY = 86;
constexpr double textMargin = 20;

/// Keeps the server's text from adding recipients or fields to a link.
std::string percentEncoded(std::string_view text) {
    // Letters and digits pass, and other bytes become % and two hex digits: "NAP 10" gives
    // "NAP%2010". The bytes are read as unsigned because std::isalnum is undefined for negative
    // values other than EOF.
    std::string encoded;
    for (const unsigned char byte : text) {
        // The range test keeps the bytes of a multi-byte UTF-8 character encoded whatever the
        // locale says: "é" becomes "%C3%A9".
        const bool isPlain = byte < 0x80 && std::isalnum(byte);
        encoded += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace

// May run again with a new list, since it clears the page first.
void SmsTab::buildSmsPage(std::vector<net::SmsTopupItem> offers) {
    clear();
    offers_ = std::move(offers);
    std::vector<std::string> providers;
    for (const auto& offer : offers_) {
        // Providers keep the order in which they first appear. As the offers come cheapest first,
        // the top tile belongs to the provider of the cheapest offer. Once longestList is reached,
        // further providers get no tile.
        if (std::ssize(providers) < longestList && std::ranges::count(providers, offer.provider) == 0)
            providers.push_back(offer.provider);
    }

    // The callback holds its own copy of the provider list, because it runs long after the local
    // one is gone. The index it receives is a position in that same list.
    add<ProviderColumn>(app_, {.codes = providers,
                               .panelHeight = panel_.height,
                               .multiplier = smsMultiplier(app_),
                               .taggedTiles = 2,
                               .onSelect = [this, providers](std::size_t index) { buildSmsRows(providers[index]); }});
    add<Text>({.text = "Lưu ý: Nạp bằng Thẻ Cào có lợi hơn nạp bằng SMS",
               .size = 28,
               .at = {ProviderColumn::right + barSize.width / 2, panel_.height - 70},
               .color = amountColor});
    // An empty offer list still builds the rows, as placeholders.
    buildSmsRows(providers.empty() ? "" : providers.front());
}

// The pointers collected here lead into offers_ and serve only while the slots are being built.
void SmsTab::buildSmsRows(std::string_view provider) {
    std::vector<const net::SmsTopupItem*> shown;
    for (const auto& offer : offers_) {
        if (offer.provider == provider) shown.push_back(&offer);
    }
    // Cuts a longer list to its first, cheapest entries and fills a shorter one up with null: five
    // offers give three, and one offer gives one and two nulls. The loop below can then index all
    // the slots.
    shown.resize(slotCount, nullptr);

    // The rows of the previous provider go first, or the new ones would be drawn over them.
    vemora::remove(slots_);
    slots_ = add<Group>();
    for (std::size_t slot = 0; slot < slotCount; ++slot) addSlot(firstSlotTop + slot * slotPitch, shown[slot]);
}

// Everything down to the early return is drawn for an empty slot too, so that the page keeps its
// shape.
void SmsTab::addSlot(double top, const net::SmsTopupItem* offer) {
    auto& slot = slots_->add<Group>(Vec2{ProviderColumn::right, top});
    const std::string price = offer ? convert_number(offer->money) : "xxx";
    const std::string yield = offer ? convert_number(offer->gold) : "yyy";
    addLabel(slot, {.text = "Nạp " + price + " Đồng được " + yield + goldName,
                    .size = 28,
                    .at = {6, 22},
                    .anchor = anchors::left,
                    .fitWidth = 500});
    slot.add<Image>({.picture = app_.assets.frame("button", "thanh_soantin"),
                     .size = barSize,
                     .at = {0, barY},
                     .anchor = anchors::left});
    // The cap takes its size from the picture, so its bounds are read back to learn where the
    // message may begin.
    const Box cap =
        slot.add<Image>(
                {.picture = app_.assets.frame("button", "thanh_soantin_1"), .at = {0, barY}, .anchor = anchors::left})
            .bounds();

    // Leaves a margin on both sides of the message. With a cap ending at 200, the strip is 820 -
    // 200 - 40 = 580 wide and runs from 220 to 800.
    const Size stripSize{barSize.width - cap.right - 2 * textMargin, cap.height()};
    auto& strip = slot.add<ScrollView>({.size = stripSize,
                                        .topLeft = {cap.right + textMargin, cap.top},
                                        .axis = Axis::horizontal,
                                        .hasScrollBar = false});
    const std::string message = offer ? offer->message + " >> " + offer->shortCode : "xxx >> yyy";
    strip.content().add<Text>({.text = message, .size = 30, .at = {0, cap.height() / 2}, .anchor = anchors::left});

    if (!offer) {
        slot.alpha = 0.35;
        return;
    }
    // Copies the offer, as the tap may come after offers_ has been replaced.
    const auto send = [this, offer = *offer] { compose(offer); };
    slot.onTap(send);
    // The strip keeps the touches that reach it, for scrolling.
    addHitArea(strip.content(), stripSize, {stripSize.width / 2, stripSize.height / 2}).onTap(send);
    if (const double multiplier = smsMultiplier(app_); multiplier > 1) {
        addLabel(slot, {.text = "Khuyến mãi: " + goldText(scaled(offer->gold, multiplier)),
                        .size = 26,
                        .at = {barSize.width - 6, 22},
                        .anchor = anchors::right,
                        .color = amountColor,
                        .fitWidth = 300});
    }
}

// When the device does not open the link, the player is shown the unencoded message and number to
// type by hand.
void SmsTab::compose(const net::SmsTopupItem& offer) {
    const std::string link = "sms:" + percentEncoded(offer.shortCode) + "?body=" + percentEncoded(offer.message);
    if (!app_.platform.device.openUrl(link))
        showMessage(app_, "Soạn tin: " + offer.message + "\nGửi đến số: " + offer.shortCode);
}

}  // namespace vemora::payment
