/*
 * Collects a recipient, an amount and a reason, and sends premium currency after a confirmation.
 * The recipient counts only once the server has answered a look-up, and the amount only once the
 * transfer rate is known. askToTransfer needs both, and also the consent of transfer_, which
 * follows a transfer from sent() to answered() or unknown(). Answers arrive through listeners
 * registered in the constructor.
 */
#include "screens/payment/topup/transfer_tab.h"

#include <fmt/format.h>

#include "app/app.h"
#include "base/amounts.h"
#include "kit/kavo_loading.h"
#include "kit/kavo_popup.h"
#include "net/velt_client.h"
#include "screens/payment/furniture.h"
#include "screens/payment/sums.h"
#include "screens/payment/unknown_outcome.h"

namespace vemora::payment {
namespace {

using net::ResultCode;

constexpr double margin = 110;
constexpr double fieldY = 176;
constexpr double reasonY = 322;
constexpr double rulesTop = 394;

/// `breakAndIndent` goes before each line but the first.
std::string rulesText(std::string_view minimum, std::string_view fee, std::string_view breakAndIndent,
                      std::string_view afterFee) {
    // The numbered arguments let the currency name and the line break be used several times. The
    // fee is text, so that "xx" can stand there until the rules arrive.
    return fmt::format(
        "--------------------------- QUY ĐỊNH CHUYỂN{0} ---------------------------"
        "{3}- Giá trị giao dịch tối thiếu {1}{0} với phí giao dịch {2}% giá trị chuyển khoản{4}"
        "{3}- Không giới hạn giá trị tối đa và số lần giao dịch trong ngày"
        "{3}- ID nhận là ID của tài khoản được nhận (tra cứu trong phần thông tin người chơi)"
        "{3}- Các giao dịch chuyển nhầm tài khoản được tính hợp lệ và không được hoàn trả",
        goldName, minimum, fee, breakAndIndent, afterFee);
}

// Codes without a text of their own get the general failure message.
const char* refusalText(ResultCode result) {
    switch (result) {
        case ResultCode::TRANSFER_IN_PLAY_MOD: return "Không thể giao dịch Ruvo trong bàn chơi.";
        case ResultCode::TRANSFER_SMALLER_MIN_VALUE: return "Số Ruvo giao dịch nhỏ hơn quy định.";
        case ResultCode::TRANSFER_OVER_MAX_VALUE: return "Số Ruvo giao dịch lớn hơn quy định.";
        case ResultCode::INVALID_REG_USERNAME: return "Không tìm thấy người chơi.";
        default: return "Giao dịch Ruvo thất bại. Vui lòng thử lại.";
    }
}

}  // namespace

// The callback given to transfer_ tells the player to check the balance before sending again, for
// a transfer whose result is not known.
TransferTab::TransferTab(const TabHost& host)
    : TopupTab(host), transfer_(app_, *this, [this] {
          showMessage(app_, "Chưa rõ kết quả giao dịch Ruvo. Vui lòng kiểm tra lại số dư trước khi giao dịch tiếp.");
      }) {
    const double right = panel_.width - margin;
    // Makes the empty line below a field that later shows the recipient's name or the sum
    // received. It starts at the field's left edge and shrinks to the field's width.
    const auto addLineUnder = [this](const Node& field) -> Text& {
        return addLabel(*this, {.size = 26,
                                .at = {field.bounds().left + 6, fieldY + 58},
                                .anchor = anchors::left,
                                .color = amountColor,
                                .fitWidth = numberFieldSize.width});
    };

    add<BalanceBox>(app_, Vec2{panel_.width / 2, 58}).followPlayer();
    textUserId_ = addNumberField(fmt::format("ID tài khoản nhận{}", goldName),
                                 {margin + numberFieldSize.width / 2, fieldY}, [this] { recipientEntered(); });
    recipientLine_ = addLineUnder(*textUserId_);
    // The reason field ends in amountEntered() as well, so an amount typed before the rules
    // arrived is taken up when the player finishes the reason.
    textTransferValue_ = addNumberField("Giá trị chuyển khoản", {right - numberFieldSize.width / 2, fieldY},
                                        [this] { amountEntered(); });
    receivedLine_ = addLineUnder(*textTransferValue_);

    constexpr Size reasonSize{660, numberFieldSize.height};
    textReasonValue_ = add<kavo_textfield>(app_, {.size = reasonSize,
                                                  .at = {margin + reasonSize.width / 2, reasonY},
                                                  .hintText = "Nhập lý do chuyển...",
                                                  .callbackended = [this] { amountEntered(); }});
    addActionButton(std::string("Chuyển") + goldName, {right - 136, reasonY}, [this] { askToTransfer(); });
    rulesText_ = addLabel(*this, {.text = rulesText("xx.xxx", "xx", "\n\t", ""),
                                  .size = 25,
                                  .at = {margin, rulesTop},
                                  .anchor = anchors::topLeft,
                                  .alpha = 0.85,
                                  .fitWidth = right - margin});

    // The clear button changes the field without a word.
    everyFrame([this](double) { checkRecipientField(); });
    scope() += app_.client.addRequestListener(
        net::onGetUserInfoDone,
        [this](auto result, const auto& user, const auto&) { onGetUserInfoDone(result, user); });
    scope() += app_.client.addRequestListener(
        net::onTransferGoldDone, [this](auto result, const auto& balances) { onTransferGoldDone(result, balances); });
}

// Asks for the rules until they have come once. After a failed request, the next selection asks
// again.
void TransferTab::selected() {
    if (rate_) return;
    loading_.show();
    app_.client.getConfig(net::ConfigType::TRANSFER_GOLD);
}

// A missing rate counts as 1, so the full amount arrives, and a rate outside 0 to 1 is pulled to
// the nearer end. Setting rate_ also enables amountEntered() and stops further requests from
// selected().
void TransferTab::setRules(const net::ConfigData& rules) {
    rate_ = std::clamp(rules.rate.value_or(1), 0.0, 1.0);
    rulesText_->setText(
        rulesText(convert_number(rules.min.value_or(0)), std::to_string(feePercent(*rate_)), "\n", " ") + "\n");
}

void TransferTab::recipientEntered() {
    // The return key is reported twice: here, and again as the field gives the keyboard up.
    if (textUserId_->input().isEditing()) return;
    // Text that is no number and the player's own ID are both refused here, without asking the
    // server. Any recipient confirmed earlier is dropped too.
    const auto id = readAmount(textUserId_->text());
    if (!id || *id == app_.player.userId) {
        forgetRecipient();
        return toast("Tài khoản không hợp lệ.");
    }
    // A frame later, so that the wait does not swallow the tap that moved on to the next field.
    after(0, [this, id] { lookUpRecipient(id); });
}

// Also the entry for an agent chosen on another tab, where the field has not been filled in. The
// answer fills it.
void TransferTab::lookUpRecipient(std::optional<net::UserId> id) {
    loading_.show();
    app_.client.getUserInfo(id);
}

void TransferTab::onGetUserInfoDone(ResultCode result, const std::optional<net::UserRecord>& user) {
    loading_.hide();
    // After an outcome that is not known, the balances were asked for. Otherwise it is a recipient, who may be the
    // player herself when she is the agent chosen.
    if (takeLookedUpBalances(app_, result, user)) return;
    if (result != ResultCode::SUCCESS || !user) {
        forgetRecipient();
        return toast("Tài khoản không tồn tại");
    }
    recipient_ = user->id;
    // The field must hold exactly the ID's digits, because checkRecipientField() compares the two
    // as text. An entry such as "0123" is rewritten as "123" and so stays confirmed.
    textUserId_->setText(std::to_string(user->id));
    recipientLine_->setText("Tên tài khoản: " + user->displayName);
}

void TransferTab::forgetRecipient() {
    recipient_.reset();
    recipientLine_->setText("");
}

// Any edit withdraws the confirmation: with 123 confirmed, typing a 4 makes the text "1234" and
// the recipient is forgotten.
void TransferTab::checkRecipientField() {
    if (recipient_ && textUserId_->text() != std::to_string(*recipient_)) forgetRecipient();
}

void TransferTab::amountEntered() {
    if (!rate_ || textTransferValue_->text().empty()) return;
    const auto amount = takeAmount(*textTransferValue_);
    if (!amount) return toast("Số Ruvo không hợp lệ.");
    // Keeps the amount that leaves the account, not the one that arrives. At a rate of 0.5, an
    // entry of 10000 stores 10000 and the line shows 5000.
    amount_ = amount;
    receivedLine_->setText("Nhận " + goldText(scaled(*amount, *rate_)));
}

void TransferTab::askToTransfer() {
    // The field may have changed since the last frame's check, so it is compared once more before
    // its ID is used.
    checkRecipientField();
    if (!recipient_ || !amount_ || !transfer_.mayGoAgain()) return;
    // The question names the sum that arrives, the recipient and then the full amount charged. The
    // reason is not part of it and is read from its field on confirmation.
    showPopup(*this, app_,
              {.text = fmt::format("Bạn có muốn chuyển {} cho tài khoản có ID là {} với giá {}?",
                                   goldText(scaled(*amount_, *rate_)), *recipient_, goldText(*amount_)),
               .popupType = kavo_popup::Card::small,
               .type = kavo_popup::Type::confirm,
               // What was agreed to is what is sent, whatever a late look-up has changed since.
               .callback = [this, amount = *amount_, recipient = *recipient_] {
                   app_.client.transferGold(amount, recipient, textReasonValue_->text());
                   transfer_.sent();
               }});
}

// answered() closes what sent() opened, whatever the result, before the result is judged.
void TransferTab::onTransferGoldDone(ResultCode result, const std::optional<net::Balances>& balances) {
    transfer_.answered();
    // Must come before the refusal, whose general text invites another try although the money may
    // have moved.
    if (isOutcomeUnknown(result, balances.has_value())) return transfer_.unknown();
    if (result != ResultCode::SUCCESS || !balances) return toast(refusalText(result));
    // The balance is taken over first, since the message below reads it from the player.
    app_.player.takeBalances(balances->gold, std::nullopt);
    showMessage(app_, fmt::format("Chuyển{} thành công. Bạn hiện có {}", goldName, goldText(app_.player.gold)));
}

}  // namespace vemora::payment
