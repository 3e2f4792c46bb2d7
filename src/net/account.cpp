/*
 * Binds the account listeners to their topics and fills the records they hand over. When a message
 * arrives, deliver() walks the sources in step with the arguments of the type declared in the
 * header, so the order here must match the order there. In each read() the quoted strings are the
 * server's keys: a member may be renamed, its key may not. constinit makes the constants ready
 * before any dynamic initialisation runs.
 */
#include "net/account.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

// AUTH answers go through VeltClient::onAuthAnswer() first. "desc" is read only on SUCCESS, so a
// refused login brings no user record.
constinit decltype(onLoginDone) onLoginDone = on(RequestCode::AUTH, result, onSuccess("desc"));
// The topic is a Report, delivered by VeltClient::report() and not straight from a frame. "data"
// is read whatever the result, as is "message" below.
constinit decltype(onRegisterDone) onRegisterDone = on(Report::registered, result, field("data"));
constinit decltype(onForgotPasswordDone) onForgotPasswordDone = on(Report::forgotPassword, result, field("message"));
// Two arguments share one payload: "user" is taken on SUCCESS alone, the payload as a whole
// whatever the result.
constinit decltype(onGetUserInfoDone) onGetUserInfoDone =
    on(RequestCode::GET_USER_INFO, result, onSuccess("user"), payload);
constinit decltype(onUpdateAvatarDone) onUpdateAvatarDone = on(RequestCode::UPDATE_AVATAR, result);
constinit decltype(onChangePasswordDone) onChangePasswordDone = on(RequestCode::CHANGE_PASS, result);
constinit decltype(onUpdateUserInfoDone) onUpdateUserInfoDone = on(RequestCode::UPDATE_INFO, result);
constinit decltype(onLinkFBDone) onLinkFBDone = on(RequestCode::LINK_FB, result);
constinit decltype(onLinkAccDone) onLinkAccDone = on(RequestCode::LINK_ACC, result);
constinit decltype(onFeedbackDone) onFeedbackDone = on(RequestCode::FEEDBACK, result);
constinit decltype(onGetSystemMessageDone) onGetSystemMessageDone =
    on(RequestCode::GET_SYSTEM_MESSAGE, result, onSuccess("messages"));
constinit decltype(onUserMessageCountDone) onUserMessageCountDone =
    on(RequestCode::GET_USER_MESSAGE_COUNT, result, payload);

void UserRecord::read(const Reader& in) {
    in("id", id);
    in("username", username);
    in("displayName", displayName);
    in("avatar", avatar);
    in("koin", koin);
    in("gold", gold);
    in("gender", gender);
    in("faceBookId", faceBookId);
    in("mobile", mobile);
    in("allLevel", allLevel);
    in("isFirstPurchase", isFirstPurchase);
    in("link_acc", link_acc);
    in("link_fb", link_fb);
    in("isFirstLoginToday", isFirstLoginToday);
}

void UserInfo::read(const Reader& in) {
    in("allLevel", allLevel);
    in("level", level);
    in("exp", exp);
    in("target", target);
    in("isFriend", isFriend);
    in("archs", archs);
    in("mobile", mobile);
    in("passport", passport);
    in("vip_level", vip_level);
    in("vip_exp", vip_exp);
    in("vip_target", vip_target);
    in("bonus_point", bonus_point);
}

void SystemMessageRecord::read(const Reader& in) {
    in("title", title);
    in("createdDate", createdDate);
    in("contentData", contentData);
    in("contentDisplayType", contentDisplayType);
}

void MessageCountRecord::read(const Reader& in) {
    in("countMsg", countMsg);
    in("countAchi", countAchi);
    in("countTask", countTask);
    in("countCons", countCons);
}

}  // namespace vemora::net
