/*
 * Keeps each account's mail as an array in its stored state, newest first, and answers the
 * requests to list, read, delete, send and claim it. Changes are made on a copy of the array and
 * take effect when that is written back. A message is fresh or seen, and for a reward seen means
 * claimed. put only stores a letter, while deliver also notifies the recipient.
 */
#include "server/social/mail.h"

#include <algorithm>

#include "base/utf8.h"
#include "server/core/calendar.h"
#include "server/core/server.h"

namespace vemora::server {
namespace {

using net::MessageType;

constexpr const char* shelf = "mail";
constexpr std::size_t inboxSize = 50, longestTitle = 200, longestContent = 800;
constexpr int fresh = 0, seen = 1;

const Value::Array& inboxOf(const Account& account) {
    return account.stored(shelf).items();
}

bool isFresh(const Value& message) {
    return numberOf(message, "status") == fresh;
}

bool isReward(const Value& message) {
    return message["type"] == Value(MessageType::CLAIMABLE);
}

Answer listMessages(const Request& request) {
    return Value::object({{"messages", Value(inboxOf(request.account)).dump()}});
}

Answer readMessage(const Request& request) {
    Value::Array inbox = inboxOf(request.account);
    const auto message = std::ranges::find(inbox, request.text("msgId"), [](auto& each) { return textOf(each, "id"); });
    if (message == inbox.end()) return ResultCode::BAD_REQUEST;

    // Reading leaves a reward fresh, since claim pays only fresh ones and would answer
    // ALREADY_CLAIMED. Until then it also stays in the count of new messages.
    if (!isReward(*message)) message->set("status", seen);
    // Saved before `sender` is added, which therefore reaches the answer but not the stored
    // message. The array is copied and not moved, because `message` still points into it.
    request.account.state[shelf] = inbox;
    message->set("sender", Value::object({{"fullname", (*message)["senderName"]}}));
    return Value::object({{"message", message->dump()}});
}

Answer deleteMessages(const Request& request) {
    // The commas at both ends make only whole ids match: \"12,3\" becomes \",12,3,\", which
    // contains \",12,\" and \",3,\" but not \",2,\".
    const std::string ids = "," + request.text("msgIds") + ",";
    Value::Array inbox = inboxOf(request.account);
    std::erase_if(inbox, [&](const Value& message) { return ids.find("," + textOf(message, "id") + ",") != ids.npos; });
    request.account.state[shelf] = std::move(inbox);
    return {};
}

}  // namespace

Mail::Mail(Server& server) : Module(server) {
    on(RequestCode::GET_MESSAGES, listMessages);
    on(RequestCode::READ_MESSAGE, readMessage);
    on(RequestCode::DELETE_MESSAGES, deleteMessages);
    on(RequestCode::SEND_MESSAGE, &Mail::send);
    on(RequestCode::CLAIM_REWARD, net::ClaimType::MESSAGE, &Mail::claim);
    amend(RequestCode::GET_USER_MESSAGE_COUNT, [](const Request& request, Value& counts) {
        counts.set("countMsg", std::ranges::count_if(inboxOf(request.account), isFresh));
    });
}

Value Mail::put(Account& recipient, const Letter& letter) {
    Value& lastId = server_.state["lastMailId"];
    // One counter serves all accounts, so no two letters share an id. A missing counter reads as
    // 0, which makes the first id 1.
    lastId = lastId.toInteger().value_or(0) + 1;
    const Account* sender = letter.sender;
    Value message = Value::object({{"id", lastId},
                                   {"type", letter.chips ? MessageType::CLAIMABLE : MessageType::NORMAL},
                                   {"status", fresh},
                                   {"title", utf8::prefix(letter.title, longestTitle)},
                                   {"content", utf8::prefix(letter.content, longestContent)},
                                   {"senderId", sender ? sender->id : 0},
                                   {"senderName", sender ? sender->displayName : "Vemora"},
                                   {"senderAvatar", sender ? sender->avatar : ""},
                                   {"createdDate", LocalTime(server_.now()).text()},
                                   {"value", letter.chips}});
    Value::Array inbox = inboxOf(recipient);
    inbox.insert(inbox.begin(), message);
    // Letters come in one at a time, so dropping one is enough: the 51st pushes out the oldest,
    // whatever its status.
    if (inbox.size() > inboxSize) inbox.pop_back();
    recipient.state[shelf] = std::move(inbox);
    return message;
}

void Mail::deliver(Account& recipient, const Letter& letter) {
    // put runs while the arguments are evaluated, so the letter is already in the inbox when the
    // notification goes out.
    server_.notify(recipient, NotifyCode::SEND_MESSAGE, put(recipient, letter));
    // This is the one that lights the mail badges.
    server_.notify(recipient, NotifyCode::CLAIM_BONUS);
}

Answer Mail::send(const Request& request) {
    Account* recipient = server_.accounts.find(request.number("userId"));
    if (!recipient) return ResultCode::INVALID_USER;
    const Letter letter{.title = request.text("title"), .content = request.text("message"), .sender = &request.account};
    if (letter.title.empty() || letter.content.empty()) return ResultCode::BAD_REQUEST;
    deliver(*recipient, letter);
    return {};
}

Answer Mail::claim(const Request& request) {
    const std::string wanted = request.text("value");
    const bool isAll = wanted == "all";
    Value::Array inbox = inboxOf(request.account);
    // Stays empty when no fresh reward matches, which tells that case from a sum of 0.
    std::optional<Money> chips;
    for (Value& message : inbox) {
        // With \"all\", claimed rewards are passed over: 100 already claimed and 200 and 300 fresh
        // pay 500. Asking for the claimed one by its id is an error instead, and the id of an
        // ordinary letter matches nothing.
        if (!isReward(message) || (!isAll && textOf(message, "id") != wanted)) continue;
        if (isFresh(message)) {
            chips = chips.value_or(0) + numberOf(message, "value");
            message.set("status", seen);
        } else if (!isAll) {
            return ResultCode::ALREADY_CLAIMED;
        }
    }
    if (!chips) return ResultCode::INVALID_CLAIM_VALUE;

    // Until here the seen marks are only in the copy, so the early returns change nothing. Without
    // this write the same reward could be claimed again.
    request.account.state[shelf] = std::move(inbox);
    // The client adds a single reward itself.
    server_.credit(request.account, ChipType::koin, *chips,
                   isAll ? std::optional(UpdateMoneyTypeCode::MESSAGE_CLAIM) : std::nullopt);
    return {};
}

}  // namespace vemora::server
