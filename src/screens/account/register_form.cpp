/*
 * Builds the registration card and turns what was typed into one account request. The phone field
 * is created outside review mode alone, and afterwards the null or set phone_ decides both the
 * layout and what submit reads. submit refuses at the first failed check; once all pass, it stores
 * the name and password in the player, sends the request and opens the loading screen.
 */
#include "screens/account/register_form.h"

#include "app/sign_in.h"
#include "kit/kavo_button.h"
#include "net/account.h"
#include "net/velt_client.h"
#include "screens/account/overlays.h"
#include "screens/account/phone_number.h"
#include "screens/routes.h"

namespace vemora::account {
namespace {

// From the card's centre.
constexpr double firstFieldY = -176, fieldPitch = 82, noteY = 152, buttonY = 246;

constexpr std::size_t shortestPhone = 9;
/// What the server takes for no phone number.
constexpr char noPhone[] = "nil";

}  // namespace

RegisterForm::RegisterForm(App& app, std::function<void()> onBack) : FormCard(app, "TẠO TÀI KHOẢN") {
    back_ = addIconButton(*this, app, glyphs::back, {}, std::move(onBack));
    placeCorner();

    const Dictionary& texts = app.dictionary;
    account_ = addField(texts.getString("register.account"), firstFieldY);
    password_ = addField(texts.getString("register.password"), firstFieldY + fieldPitch, {.isSecure = true});
    repeated_ = addField(texts.getString("register.repassword"), firstFieldY + 2 * fieldPitch, {.isSecure = true});
    if (!app.underReview) addPhone();
    // Must follow addPhone, since phone_ decides the height: 246 below the phone field and its
    // note, or 152, the note's own place, when there is no phone field.
    addPictureButton("btn_register", {0, phone_ ? buttonY : noteY}, [this] { submit(); });
}

// Reads the screen's edges at each call, so calling it again after they change moves the button
// along.
void RegisterForm::placeCorner() {
    back_->setLeft(screen().MINX + 10);
    back_->setTop(screen().MINY + 10);
}

void RegisterForm::addPhone() {
    phone_ = addField(app_.dictionary.getString("register.phone_number"), firstFieldY + 3 * fieldPitch,
                      {.inputType = InputType::phone});
    card_.add<Text>({.text = app_.dictionary.getString("register.phone_note"),
                     .size = 25,
                     .at = {0, noteY},
                     .color = gold,
                     .width = contentWidth,
                     .align = Align::center});
}

void RegisterForm::submit() {
    const std::string name = account_->text(), password = password_->text(), repeated = repeated_->text();
    // Without a phone field the phone counts as empty, which the checks below accept.
    const std::string phone = phone_ ? phone_->text() : "";
    const auto number = plainPhoneNumber(phone);

    if (name.empty() || password.empty() || repeated.empty()) {
        return refuse(app_.dictionary.getString("register.validate_length_textfield"));
    }
    // The phone is optional, but one that was typed needs at least 9 digits and must also be
    // understood by plainPhoneNumber. Eight digits are refused; nine pass if a number comes out.
    if (!phone.empty() && (phoneDigitCount(phone) < shortestPhone || !number))
        return refuse("Số điện thoại phải từ 9 số trở lên");
    if (password != repeated) return refuse(app_.dictionary.getString("register.equal_pass_repass"));

    // Written after the last check, so a refused form leaves the player as it was. The welcome
    // text in result_texts.cpp reads userName from here.
    app_.player.userName = name;
    app_.player.password = password;
    // A typed phone has a number by now, so noPhone is sent just when the phone was left empty.
    app_.client.registerAccount(name, password, number.value_or(noPhone), describeClient(app_));
    openOverlay(app_, routes::loading_screen, {});
}

}  // namespace vemora::account
