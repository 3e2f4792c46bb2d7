/*
 * Declares what account requests send and what their answers bring back. The outgoing structs hold
 * plain fields, while the records with a read() are filled from a message and reach their handlers
 * through the listener constants at the end. The template arguments of a listener fix both the
 * handler's signature and how each part of the message is decoded. An optional member lets a value
 * that was left out be told from zero, false or an empty text.
 */
#pragma once

#include "net/listener.h"
#include "net/statistics.h"

namespace vemora::net {

/// What every login and a registration say about the client.
struct DeviceInfo {
    std::string clientVersion;
    std::string platform;
    std::string osVersion;
    std::string model;
    std::string deviceId;
    std::optional<std::string> providerCode;
    std::optional<std::string> refCode;
};

struct UserInfoUpdate {
    std::string name;
    std::string email;
    std::string address;
    std::string mobile;
    std::string passport;
    // Empty when none is given, since 0 is itself a gender in UserRecord.
    std::optional<int> gender;
};

struct Feedback {
    UserId userId = 0;
    std::string clientVersion;
    std::string platform;
    std::string model;
    FeedbackType type = FeedbackType::OTHER;
    std::string content;
};

// Login and user-information listeners wrap this in an optional, because it is read only when the
// result is SUCCESS.
struct UserRecord {
    UserId id = 0;
    std::string username;
    std::string displayName;
    std::string avatar;
    Money koin = 0;
    Money gold = 0;
    std::optional<int> gender;  ///< 1 male, 0 female.
    std::optional<std::string> faceBookId;
    std::optional<std::string> mobile;
    std::optional<int> allLevel;
    std::optional<bool> isFirstPurchase;
    std::optional<bool> link_acc;
    std::optional<bool> link_fb;
    bool isFirstLoginToday = false;

    void read(const Reader& in);
};

/// What a user-information answer carries beside the user record.
struct UserInfo {
    // UserRecord has this too, but as an optional; here a missing level cannot be told from 0.
    int allLevel = 0;
    std::optional<int> level;
    std::optional<std::int64_t> exp;
    std::optional<std::int64_t> target;  ///< The experience that completes the level.
    bool isFriend = false;
    std::optional<std::vector<BadgeRecord>> archs;
    std::optional<std::string> mobile;
    std::optional<std::string> passport;
    std::optional<int> vip_level;
    std::optional<std::int64_t> vip_exp;
    std::optional<std::int64_t> vip_target;
    std::optional<std::int64_t> bonus_point;

    void read(const Reader& in);
};

struct SystemMessageRecord {
    std::string title;
    std::optional<std::string> createdDate;
    std::string contentData;  ///< The text, or the address of a page.
    // Decides how contentData is to be taken, so check it before showing the text.
    ContenDisplayType contentDisplayType = ContenDisplayType::TEXT;

    void read(const Reader& in);
};

struct MessageCountRecord {
    int countMsg = 0;
    int countAchi = 0;
    int countTask = 0;
    std::optional<int> countCons;

    void read(const Reader& in);
};

extern const RequestListener<ResultCode, std::optional<UserRecord>> onLoginDone;
/// (result, the number of accounts registered from this device)
extern const RequestListener<ResultCode, int> onRegisterDone;
/// (result, the server's message)
extern const RequestListener<ResultCode, std::string> onForgotPasswordDone;
extern const RequestListener<ResultCode, std::optional<UserRecord>, UserInfo> onGetUserInfoDone;
// Carries the result alone. A success whose payload cannot be read arrives as UNKNOWN_ERROR, set
// by VeltClient::onResponse().
extern const RequestListener<ResultCode> onUpdateAvatarDone;
extern const RequestListener<ResultCode> onChangePasswordDone;
extern const RequestListener<ResultCode> onUpdateUserInfoDone;
extern const RequestListener<ResultCode> onLinkFBDone;
extern const RequestListener<ResultCode> onLinkAccDone;
extern const RequestListener<ResultCode> onFeedbackDone;
// No list comes with a failed request; an empty list comes with a success that has nothing to
// show.
extern const RequestListener<ResultCode, std::optional<std::vector<SystemMessageRecord>>> onGetSystemMessageDone;
// The record is not optional, so zeros may also follow a failure: go by the result first.
extern const RequestListener<ResultCode, MessageCountRecord> onUserMessageCountDone;

}  // namespace vemora::net
