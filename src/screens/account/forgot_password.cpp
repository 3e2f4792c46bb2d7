/*
 * Sends an account name and a phone number to ask for a new password. Submitting covers the form
 * until the listener set up in create gets the result; the popup then shown closes the form,
 * whether the request succeeded or not.
 */
#include "screens/account/forgot_password.h"

#include "kit/kavo_button.h"
#include "net/account.h"
#include "net/velt_client.h"
#include "screens/account/phone_number.h"
#include "screens/account/result_texts.h"

namespace vemora::account {

ForgotPassword::ForgotPassword(App& app) : FormOverlay(app, {.title = "TÌM LẠI MẬT KHẨU"}) {}

void ForgotPassword::create() {
    constexpr double fieldWidth = 540;
    account_ = addRow({.label = "Tên đăng nhập:", .y = -90, .fieldWidth = fieldWidth}, {});
    phone_ = addRow({.label = "Số điện thoại:", .y = 0, .fieldWidth = fieldWidth}, {});
    plate_.add<Text>({.text = app_.dictionary.getString("forgot_password.forgot_pass_note"),
                      .size = 28,
                      .at = {0, 92},
                      .color = app_.theme.mainTextColor,
                      .width = plate_.card().width() - 50,
                      .align = Align::center});
    addButton(plate_, app_, "Gửi", {0, plate_.buttonY()}, [this] { submit(); });

    scope() += app_.client.addRequestListener(net::onForgotPasswordDone, [this](net::ResultCode result, const auto&) {
        tellAndClose(forgotPasswordText(app_, result));
    });
}

void ForgotPassword::submit() {
    // Only the account name is required here.
    if (account_->text().empty()) return refuse("forgot_password.validate_length_textfield", kavo_popup::Card::large);
    wait();
    // When plainPhoneNumber yields no number, the request still goes out, with an empty phone
    // number. The player gets no separate message about it before sending.
    app_.client.forgotPassword(account_->text(), plainPhoneNumber(phone_->text()).value_or(""));
}

}  // namespace vemora::account
