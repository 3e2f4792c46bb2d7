/*
 * Turns the result code of an account request into the sentence shown to the player. Login and
 * registration choose their text directly, some from the dictionary and some fixed in Vietnamese.
 * The two password requests first map the code to a dictionary key and then look it up. Each
 * switch has a default, so a code without a case of its own still gives a text.
 */
#include "screens/account/result_texts.h"

#include <fmt/format.h>

#include "app/app.h"

namespace vemora::account {
namespace {

using enum net::ResultCode;

// Adds the code's number in brackets, so that results sharing this text can still be told apart
// when a player reports one.
std::string connectionErrorText(const App& app, net::ResultCode result) {
    return fmt::format("{} ({})", app.dictionary.getString("loading_scene.connection_error"), static_cast<int>(result));
}

// Reads the name from the player, where RegisterForm::submit put it before sending the request.
std::string welcomeText(const App& app, int count) {
    const std::string opening = app.dictionary.getString("loading_scene.regiter_success") + app.player.userName;
    // The first account on the device is told that it gets the promotions. Any other count is told
    // that it does not, with its number in the text: a count of 3 gives "thứ 3".
    if (count == 1) {
        return opening +
               ". Bạn đã đăng ký tài khoản đầu tiên trên thiết bị này. Đây sẽ là tài khoản duy nhất bạn nhận được các "
               "chính sách khuyến mãi của" +
               gameName + " như thưởng đăng nhập hàng ngày...";
    }
    return opening + ". Bạn đã đăng ký tài khoản thứ " + std::to_string(count) +
           " trên thiết bị này. Tài khoản này sẽ không được nhận các chính sách khuyến mãi hàng ngày của" + gameName +
           ".";
}

// Returns a key, not a text. The keys are string literals, so the pointers stay valid, and each
// must match the dictionary's entry letter for letter.
const char* forgotPasswordKey(net::ResultCode result) {
    switch (result) {
        case SUCCESS: return "forgot_password.request_successful";
        case NOT_INTERNET_CONNECTION: return "forgot_password.not_internet_connecttion";
        case NO_MOBILE_NUMBER: return "forgot_password.no_mobile_number";
        case INVALID_USER: return "forgot_password.invalid_user";
        case MOBILE_NOT_EQUAL: return "forgot_password.mobile_not_equal";
        default: return "forgot_password.unknown_error";
    }
}

const char* changePasswordKey(net::ResultCode result) {
    switch (result) {
        case SUCCESS: return "change_pass.successful";
        case REG_OLD_PASS_WRONG: return "change_pass.old_pass_wrong";
        case REG_PASS_LEN_WRONG: return "change_pass.pass_length_wrong";
        case OLD_NEW_EQ_WRONG: return "change_pass.old_new_equal_pass";
        // Codes that have a text for registration but none here, such as REG_USER_EQ_PASS, also
        // end in the unknown error.
        default: return "change_pass.unknown_error";
    }
}

}  // namespace

// For refusals alone: SUCCESS has no case here and would read as a connection error.
std::string loginRefusalText(const App& app, net::ResultCode result) {
    switch (result) {
        case AUTH_ERROR: return app.dictionary.getString("loading_scene.login_failed");
        case USER_IS_LOCK: return "Tài khoản của bạn đang bị khóa. Vui lòng liên hệ số hotline để biết thêm chi tiết";
        case USER_LOGGED:
            return "Tài khoản đang được đăng nhập ở thiết bị khác. Vui lòng liên hệ số hotline để biết thêm chi tiết";
        default: return connectionErrorText(app, result);
    }
}

// count matters for SUCCESS alone; the other results ignore it.
std::string registrationText(const App& app, net::ResultCode result, int count) {
    const Dictionary& texts = app.dictionary;
    switch (result) {
        case SUCCESS: return welcomeText(app, count);
        // The same code as for a failed login, but with the registration's own text, which is why
        // the two switches are kept apart.
        case AUTH_ERROR: return texts.getString("loading_scene.register_failed");
        case REG_USER_EXIST: return texts.getString("loading_scene.register_user_exist");
        case REG_PASS_LEN_WRONG: return texts.getString("loading_scene.register_pass_length_wrong");
        case REG_USER_EQ_PASS: return texts.getString("loading_scene.register_user_equal_pass");
        case INVALID_MAX_USER_PER_DEVICE: return texts.getString("loading_scene.exeed_devices");
        case INVALID_USERNAME: return "Tên đăng nhập chỉ bao gồm 4 đến 25 kí tự chữ và số, không có kí tự đặc biệt";
        // Has its own advice to check the line, whereas loginRefusalText leaves this code to its
        // default, which shows the number.
        case NOT_INTERNET_CONNECTION: return "Kết nối thất bại. Vui lòng kiểm tra lại đường truyền và thử lại.";
        default: return connectionErrorText(app, result);
    }
}

std::string forgotPasswordText(const App& app, net::ResultCode result) {
    return app.dictionary.getString(forgotPasswordKey(result));
}

std::string changePasswordText(const App& app, net::ResultCode result) {
    return app.dictionary.getString(changePasswordKey(result));
}

}  // namespace vemora::account
