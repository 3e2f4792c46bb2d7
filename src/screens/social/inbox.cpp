/*
 * Lists the player's mail and handles reading, deleting and claiming, each as a request whose
 * answer arrives at a listener set in create. Reading keeps the tapped message in opened_ until
 * its detail comes. A claim is queued in claims_ with the ticket of its request, so that its
 * answer can find the amount to credit, while claiming_ decides whether another may be sent and
 * whether the chips are still to be added. Successful deletions and claims end in a reload.
 */
#include "screens/social/inbox.h"

#include <utility>

#include "app/services/lobby_services.h"
#include "base/amounts.h"
#include "base/utf8.h"
#include "engine/scenes.h"
#include "engine/widgets/scroll_view.h"
#include "net/rewards.h"
#include "net/velt_client.h"
#include "screens/shared/balance_look_up.h"
#include "screens/shared/claims.h"
#include "screens/social/compose.h"
#include "screens/social/mail_row.h"
#include "screens/social/panel_parts.h"

namespace vemora::social {
namespace {

using net::ResultCode;

constexpr int anyStatus = -1, firstPage = 0;
constexpr double listInset = 6;

/// More than the read popup can show at once.
bool isLong(const std::string& content) {
    // The size is in bytes, so accented letters, which take two or three each in UTF-8, reach the
    // limit sooner. Exactly 300 bytes or three line breaks still count as short; a fourth break
    // makes the text long.
    return content.size() > 300 || std::ranges::count(content, '\n') > 3;
}

}  // namespace

void Inbox::create() {
    addFrame({.tabs = {"TIN NHẮN"}, .onBack = [this] { frame().leave([this] { goBack(); }); }});

    net::VeltClient& client = app_.client;
    scope() += client.addRequestListener(net::onGetMessagesDone, [this](ResultCode result, const auto& messages) {
        hideLoading();
        if (result == ResultCode::SUCCESS) renderMessages(messages);
    });
    scope() += client.addRequestListener(net::onReadMessageDone, [this](ResultCode result, const auto& detail) {
        hideLoading();
        if (result == ResultCode::SUCCESS && detail) showOpened(*detail);
    });
    scope() += client.addRequestListener(net::onDeleteMessagesDone, [this](auto result) { deleteAnswered(result); });
    scope() += client.addRequestListener(net::onClaimRewardDone, [this](auto result) { claimAnswered(result); });
    // The list shows what the server made of a claim whose answer was lost.
    claiming_.whenKnown([this] { reload(); });
}

void Inbox::hide(Phase phase) {
    // The back key closes the overlay without the frame's exit, which would leave the ticker over the table.
    if (phase == Phase::will && app_.scenes.isCurrent(routes::ingame)) app_.state<Headlines>().removeHeadMessage();
}

void Inbox::fetch() {
    app_.client.getMessages(anyStatus, firstPage);
}

bool Inbox::isOverlay() const {
    // The same class serves as scene and as overlay, so it compares itself with the overlay now
    // shown.
    return app_.scenes.overlay() == this;
}

void Inbox::goBack() {
    if (isOverlay()) {
        app_.scenes.hideOverlay();
    } else {
        app_.scenes.gotoScene(app_.scenes.previous());
    }
}

void Inbox::renderMessages(const std::vector<net::MailMessage>& messages) {
    Group& page = frame().page(1);
    page.clear();
    // Tests for rows to show, not for an empty answer: mail made up only of claimed rewards also
    // gets the note, and no buttons.
    if (std::ranges::none_of(messages, isListed)) return addEmptyNote(page, "Chưa có tin nhắn");

    const Box& panel = frame().panel();
    auto& list = page.add<ScrollView>({.size = {panel.width(), panel.height() - buttonRowHeight - listInset},
                                       .topLeft = {panel.left, panel.top + listInset}});
    for (int index = 0; const net::MailMessage& message : drawnPart(messages)) {
        if (!isListed(message)) continue;
        auto& row = list.content().add<MailRow>(app_, message, panel.width());
        // The index advances only for listed messages, so a skipped one leaves no gap: listed,
        // skipped, listed gives y = 0 and 130.
        row.y = index++ * MailRow::pitch;
        row.onTap([this, message] {
            message.type == net::MessageType::CLAIMABLE ? claim({message.id, message.value}) : open(message);
        });
    }
    addButtons(messages);
}

void Inbox::addButtons(const std::vector<net::MailMessage>& messages) {
    std::vector<net::ItemId> ids;
    // The ids cover the whole answer, including messages that got no row.
    for (const net::MailMessage& message : messages) ids.push_back(message.id);
    constexpr double fontSize = smallFontSize - 4;
    // The empty Claim passed by the right button has no id, which claim sends as "all", and no
    // chips.
    addPanelButtons(
        frame(), app_,
        {.text = "Xoá tất cả", .fontSize = fontSize, .onRelease = [this, ids] { confirmDeleteMessages(ids); }},
        {.text = "Nhận tất cả", .fontSize = fontSize, .onRelease = [this] { claim({}); }});
}

void Inbox::open(const net::MailMessage& message) {
    // Kept because showOpened takes the message's id and sender from here, not from the detail.
    opened_ = message;
    showLoading();
    app_.client.readMessage(message.id);
}

void Inbox::showOpened(const net::MailMessageDetail& detail) {
    const std::string title = detail.senderFullname.value_or("Unknown User") + " - " + detail.title;
    kavo_popup::Options popup{.text = detail.content,
                              .title = utf8::shorten(title, 40, 40, " ..."),
                              .scrollView = isLong(detail.content),
                              .callback = [this] { reload(); }};
    // Deleting and replying are offered only in the scene form, and only when it was reached from
    // a main lobby screen. Both handlers copy what they need from opened_, so they stay with the
    // message this popup shows.
    if (!isOverlay() && routes::isMainLobbyScreen(app_.scenes.previousName())) {
        popup.buttonType2 = "Xoá";
        popup.buttonHandle2 = [this, id = opened_.id] { confirmDeleteMessages({id}); };
        popup.buttonType = "Trả lời";
        popup.buttonHandle = [this, sender = opened_.senderId] { openCompose(app_, sender); };
    }
    showPopup(*this, app_, std::move(popup));
}

void Inbox::confirmDeleteMessages(const std::vector<net::ItemId>& ids) {
    // The wording follows the count, so deleting all of a mailbox with one message asks the
    // question for a single one.
    const char* key = ids.size() == 1 ? "friend.confirm_del_mess_content" : "friend.confirm_del_mess_all";
    confirm(app_.dictionary.getString(key), [this, ids] {
        showLoading();
        app_.client.deleteMessages(ids);
    });
}

void Inbox::deleteAnswered(ResultCode result) {
    hideLoading();
    if (result == ResultCode::SUCCESS) return reload();
    showPopup(*this, app_, {.text = app_.dictionary.getString("friend.get_mess_unknown_error")});
}

void Inbox::claim(const Claim& claim) {
    if (!claiming_.mayGoAgain()) return;
    app_.client.claimReward(net::ClaimType::MESSAGE, claim.id ? std::to_string(*claim.id) : "all");
    // The ticket must be read straight after claimReward, before another request can become the
    // last one.
    claims_.push_back({.id = claim.id, .chips = claim.chips, .ticket = app_.client.lastTicket()});
    claiming_.sent();
    showLoading();
}

void Inbox::claimAnswered(ResultCode result) {
    hideLoading();
    // Called for each answer, ahead of the early returns, so claiming_ also hears of refusals and
    // of answers that match no claim.
    const bool mayCredit = claiming_.answered();
    // Takes the claim off the queue whatever the result, so a refused one cannot be matched to a
    // later answer.
    const auto claim = answeredClaim();
    if (!claim) return;
    if (result != ResultCode::SUCCESS) {
        tell(claimRefusalText(result).value_or(unknownClaimErrorText));
        return;
    }

    // One told lost before: the look-up of the balances has counted its chips.
    if (mayCredit) {
        Reward{.koin = claim->chips}.creditTo(app_.player);
        showOwnBalances(app_);
    }
    // The amount is told only for a single message; a claim of everything carries chips = 0 here
    // and gets a text without a number.
    tell(claim->id ? claimSuccessText + convert_number(claim->chips) + chipName
                   : "Nhận toàn bộ phần thưởng thành công.");
    reload();
}

// A cut loses every claim in flight at once: one popup tells of them all.
void Inbox::tellUnknown() {
    hideLoading();
    if (!told_) told_ = tell(unknownClaimText);
}

// The claim whose request has the ticket of the answer being heard; for one that comes by another way, the oldest.
// Those of the connections before its own will never be answered, and a later claim must not take their place.
std::optional<Inbox::Claim> Inbox::answeredClaim() {
    const net::Ticket answer = app_.client.answering();
    // With claims of connections 1, 1 and 2 waiting, an answer on connection 2 drops the first two
    // and leaves the third to be matched by its ticket.
    std::erase_if(claims_, [&](const Claim& sent) { return sent.ticket.connection < answer.connection; });
    if (claims_.empty()) return std::nullopt;
    auto answered = std::ranges::find(claims_, answer, &Claim::ticket);
    // New claims are pushed at the back, so the front is the oldest.
    if (answered == claims_.end()) answered = claims_.begin();
    // Copied first, because erase ends the life of the element.
    const Claim claim = *answered;
    claims_.erase(answered);
    return claim;
}

}  // namespace vemora::social
