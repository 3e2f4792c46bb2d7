/*
 * Builds the overlay in which the player edits name, phone number, ID-card number and gender, and
 * sends all four in one request. The rows are filled from the current player, and the listener for
 * the answer is in place before the button can be pressed. Three values stay in their text fields
 * until submit reads them; the gender has no field, so the radio buttons write it to gender_.
 */
#include "screens/account/profile_update.h"

#include "app/config.h"
#include "kit/skins.h"
#include "net/account.h"
#include "net/velt_client.h"

namespace vemora::account {
namespace {

constexpr double fieldWidth = DialogPlate::largeSize.width - 300;
// With these numbers the three text rows lie at -112, -36 and 40, and the gender row follows at
// 116.
constexpr double firstRowY = -112, rowPitch = 76;

}  // namespace

// gender_ starts as the player's own gender, so a form sent without touching the radio buttons
// repeats the known value.
ProfileUpdate::ProfileUpdate(App& app)
    : FormOverlay(app, {.title = "CẬP NHẬT TT CÁ NHÂN"}), gender_(app.player.gender) {}

void ProfileUpdate::create() {
    const Player& player = app_.player;
    name_ = addRow({app_.dictionary.getString("update.name"), firstRowY, fieldWidth}, {.text = player.displayName});
    mobile_ =
        addRow({"SĐT: ", firstRowY + rowPitch, fieldWidth}, {.text = player.mobile, .inputType = InputType::number});
    passport_ = addRow({"CMTND:", firstRowY + 2 * rowPitch, fieldWidth},
                       {.text = player.passport, .inputType = InputType::number});
    addGenderChoice();
    addSubmitButton("Cập nhật", [this] { submit(); });

    // Every code but SUCCESS gets the same failure text, and tellAndClose is called either way.
    scope() += app_.client.addRequestListener(net::onUpdateUserInfoDone, [this](net::ResultCode result) {
        const bool isDone = result == net::ResultCode::SUCCESS;
        tellAndClose(app_.dictionary.getString(isDone ? "update.update_info_successful" : "update.update_info_failed"));
    });
}

void ProfileUpdate::addGenderChoice() {
    constexpr double y = firstRowY + 3 * rowPitch;
    addLabel({app_.dictionary.getString("update.gender"), y, fieldWidth});

    const auto addChoice = [this](std::string_view labelKey, int gender, double x, bool isOn) {
        const auto& label = plate_.add<Text>({.text = app_.dictionary.getString(labelKey),
                                              .size = smallFontSize,
                                              .at = {x, y},
                                              .anchor = anchors::left,
                                              .color = app_.theme.mainTextColor});
        // The radio button is placed from the label's measured right edge, so it keeps its
        // distance whatever the length of the dictionary's text. Its callback takes gender by
        // value because it runs long after create has returned.
        addRadio(plate_, app_, {label.bounds().right + 44, y}, isOn, [this, gender] { gender_ = gender; });
    };
    const bool isMale = gender_ == Player::male;
    addChoice("update.male", Player::male, -180, isMale);
    addChoice("update.female", Player::female, 30, !isMale);
}

void ProfileUpdate::submit() {
    // Checked before wait, so a refused form sends nothing and does not start waiting.
    if (fields_.isAnyEmpty()) return refuse("update.validate_length_textfield");
    wait();
    // Email and address have no row in this form; the request still carries both, with fixed
    // values.
    app_.client.updateUserInfo({.name = name_->text(),
                                .email = app_.config.placeholderEmail,
                                .address = "Unknown",
                                .mobile = mobile_->text(),
                                .passport = passport_->text(),
                                .gender = gender_});
}

}  // namespace vemora::account
