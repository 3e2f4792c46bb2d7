/*
 * Binds the friend and mail listeners to their codes and reads the records they receive. Answers
 * that bring data pass it after the result, plain actions pass the result alone, and the two
 * notifications pass no result. Mail is read in two forms: a full entry for lists and arrivals,
 * and a smaller detail for a message that was opened.
 */
#include "net/social.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

constinit decltype(onGetFriendsDone) onGetFriendsDone = on(RequestCode::GET_FRIENDS, result, onSuccess("friends"));
constinit decltype(onAddFriendsDone) onAddFriendsDone = on(RequestCode::ADD_FRIENDS, result);
constinit decltype(onDeleteFriendDone) onDeleteFriendDone = on(RequestCode::DELETE_FRIEND, result);
constinit decltype(onGetMessagesDone) onGetMessagesDone = on(RequestCode::GET_MESSAGES, result, onSuccess("messages"));
// Unlike the two lists, the detail is optional, so a listener has to check that it is there before
// using it.
constinit decltype(onReadMessageDone) onReadMessageDone = on(RequestCode::READ_MESSAGE, result, onSuccess("message"));
constinit decltype(onDeleteMessagesDone) onDeleteMessagesDone = on(RequestCode::DELETE_MESSAGES, result);
constinit decltype(onSendMessageDone) onSendMessageDone = on(RequestCode::SEND_MESSAGE, result);
// The fields go to the listener one by one, and it has to cope with any of them missing.
constinit decltype(onAddedFriendsDone) onAddedFriendsDone =
    on(NotifyCode::ADD_FRIENDS, field("type"), field("userId"), field("username"));
constinit decltype(onSentMessageDone) onSentMessageDone = on(NotifyCode::SEND_MESSAGE, payload);

void FriendEntry::read(const Reader& in) {
    in("id", id);
    in("displayName", displayName);
    in("avatar", avatar);
    in("online", online);
    in("gender", gender);
    in("koin", koin);
    in("gold", gold);
    in("allLevel", allLevel);
}

void MailMessage::read(const Reader& in) {
    in("id", id);
    in("type", type);
    in("status", status);
    in("title", title);
    in("content", content);
    in("senderId", senderId);
    in("senderName", senderName);
    in("senderAvatar", senderAvatar);
    in("createdDate", createdDate);
    in("value", value);
}

// The sender's name lies in a nested object here, while MailMessage finds senderName at the top
// level.
void MailMessageDetail::read(const Reader& in) {
    in["sender"]("fullname", senderFullname);
    in("title", title);
    in("content", content);
}

}  // namespace vemora::net
