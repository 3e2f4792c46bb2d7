/*
 * Takes a gift code in an overlay and sends it to the server. Sending hides the field and shows
 * the wait; success closes the overlay, while a refusal or an unknown outcome brings the field
 * back. Each request is recorded in redeem_, which must agree before another is sent and is
 * settled by the answer.
 */
#include "screens/rewards/gift_code.h"

#include <fmt/format.h>

#include "engine/scenes.h"
#include "kit/dialog_plate.h"
#include "kit/dral_notify.h"
#include "kit/kavo_button.h"
#include "kit/kavo_popup.h"
#include "net/rewards.h"
#include "net/velt_client.h"
#include "screens/routes.h"

namespace vemora::rewards {
namespace {

using net::ResultCode;

// Shared by the field and the button, so that they stay on one line.
constexpr double formY = 46;

std::string refusalText(ResultCode result) {
    switch (result) {
        case ResultCode::GIFT_CODE_NOT_EXITS: return "Xin lỗi hệ thống không nhận diện được giftcode";
        case ResultCode::GIFT_CODE_USED: return "Giftcode đã được sử dụng";
        // A result without its own text is shown by its number.
        default: return fmt::format("Đã có lỗi xảy ra. Mã lỗi ({})", static_cast<int>(result));
    }
}

}  // namespace

void GiftCode::create() {
    auto& plate = add<DialogPlate>(
        app_, {.title = "GIFT CODE", .size = {800, 200}, .stripWidth = 600, .onClose = [this] { close(); }});
    code_ = plate.add<kavo_textfield>(app_, {.defaultSrc = app_.assets.frame("extra", "layout_trong"),
                                             .size = {574, 60},
                                             .at = {-90, formY},
                                             .hintText = "Giftcode..."});
    addButton(plate, app_, "NHẬN", {294, formY}, [this] { submitGiftCode(); });
    scope() += app_.client.addRequestListener(net::onGiftCodeDone, [this](ResultCode result) { answered(result); });
}

// The lobby screen is told only once the overlay has gone, and only when one of the two lobby
// routes is current.
void GiftCode::hide(Phase phase) {
    const bool isOverLobby = app_.scenes.isCurrent(routes::main_game) || app_.scenes.isCurrent(routes::list_game);
    if (phase == Phase::did && isOverLobby) app_.currentScreen()->overlayEnded();
}

void GiftCode::submitGiftCode() {
    if (code_->text().empty()) {
        initNotification(app_, "Giftcode không được trống");
        return;
    }
    if (!redeem_.mayGoAgain()) return;
    loading_.show();
    code_->hide();
    app_.client.enterGiftCode(code_->text());
    redeem_.sent();
}

void GiftCode::answered(ResultCode result) {
    // Settled for a refusal too, since that is also a known outcome.
    redeem_.answered();
    loading_.hide();
    if (result == ResultCode::SUCCESS) return close();
    code_->show();
    initNotification(app_, refusalText(result));
}

// Keeps the overlay open with the typed code still at hand.
void GiftCode::tellUnknown() {
    loading_.hide();
    code_->show();
    // A popup, as the payment screens say it: above the money notice that may have come meanwhile.
    showMessage(app_, "Chưa rõ kết quả nhận giftcode. Vui lòng kiểm tra lại số dư trước khi nhận tiếp.");
}

// After a success the field is already hidden; from the plate's close button it may still be
// showing.
void GiftCode::close() {
    code_->hide();
    app_.scenes.hideOverlay(fade(200));
}

}  // namespace vemora::rewards
