/*
 * Declares what friend and mail requests hand to their listeners: the records, and the listener
 * constants that social.cpp defines with the matching codes and fields. A list of messages and a
 * newly arrived message share one record, and an opened message has its own. Each record fills
 * itself through read.
 */
#pragma once

#include "net/listener.h"

namespace vemora::net {

// Only gender can be absent; a koin, gold or allLevel of 0 may just be the initial value.
struct FriendEntry {
    UserId id = 0;
    std::string displayName;
    std::string avatar;
    bool online = false;
    std::optional<int> gender;  ///< 1 male.
    Money koin = 0;
    Money gold = 0;
    int allLevel = 0;

    void read(const Reader& in);
};

struct MailMessage {
    ItemId id = 0;
    MessageType type = MessageType::NORMAL;
    int status = 0;  ///< 0 until it is read or claimed.
    std::optional<std::string> title;
    std::string content;
    UserId senderId = 0;
    std::optional<std::string> senderName;
    std::string senderAvatar;
    std::string createdDate;
    Money value = 0;  ///< The chips of a claimable message.

    void read(const Reader& in);
};

// Holds no message id, so the listener has to know which message it asked for.
struct MailMessageDetail {
    std::optional<std::string> senderFullname;
    std::string title;
    std::string content;

    void read(const Reader& in);
};

extern const RequestListener<ResultCode, std::vector<FriendEntry>> onGetFriendsDone;
// The answer carries the result alone, so whom it was about has to be remembered from the request.
extern const RequestListener<ResultCode> onAddFriendsDone;
extern const RequestListener<ResultCode> onDeleteFriendDone;
extern const RequestListener<ResultCode, std::vector<MailMessage>> onGetMessagesDone;
extern const RequestListener<ResultCode, std::optional<MailMessageDetail>> onReadMessageDone;
extern const RequestListener<ResultCode> onDeleteMessagesDone;
extern const RequestListener<ResultCode> onSendMessageDone;

/// (type, userId, username)
extern const NotificationListener<std::optional<int>, std::optional<UserId>, std::optional<std::string>>
    onAddedFriendsDone;
extern const NotificationListener<MailMessage> onSentMessageDone;

}  // namespace vemora::net
