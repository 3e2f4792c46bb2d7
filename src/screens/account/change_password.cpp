/*
 * Checks three password fields locally, then hands the old and new passwords to the shared
 * PasswordChange state. Its answered signal comes back to this form, which shows the result in a
 * popup and acts once that is closed.
 */
#include "screens/account/change_password.h"

#include "screens/account/password_change.h"
#include "screens/account/result_texts.h"

namespace vemora::account {

ChangePassword::ChangePassword(App& app) : FormOverlay(app, {.title = "THAY ĐỔI MẬT KHẨU"}) {}

void ChangePassword::create() {
    const auto addPassword = [this](std::string_view labelKey, double y) -> kavo_textfield& {
        return addRow({.label = app_.dictionary.getString(labelKey),
                       .y = y,
                       .fieldWidth = plate_.card().width() - 450,
                       .labelSize = normalFontSize},
                      {.isSecure = true});
    };
    old_ = addPassword("change_pass.old_pass", -95);
    new_ = addPassword("change_pass.new_pass", -5);
    repeated_ = addPassword("change_pass.renew_pass", 85);
    addSubmitButton("Cập nhật", [this] { submit(); });

    scope() += app_.state<PasswordChange>().answered.connect([this](net::ResultCode result) { answered(result); });
}

void ChangePassword::submit() {
    // Must come first: two empty new passwords would pass the comparison below.
    if (fields_.isAnyEmpty()) return refuse("change_pass.validate_length");
    if (new_->text() != repeated_->text()) return refuse("change_pass.validate_new_renew_pass");
    wait();
    app_.state<PasswordChange>().request(old_->text(), new_->text());
}

void ChangePassword::answered(net::ResultCode result) {
    tell(changePasswordText(app_, result), [this, result] {
        // Every result empties all three fields, so after a failure the form stays open for a
        // fresh start.
        fields_.clear();
        fields_.uncover();
        if (result == net::ResultCode::SUCCESS) close();
    });
}

}  // namespace vemora::account
