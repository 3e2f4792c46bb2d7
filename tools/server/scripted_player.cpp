/*
 * Speaks to the in-process server over a socket, as a client would, and keeps what comes back. ask
 * notes how long the inbox is, sends a request and looks for the answer among the messages added
 * since. Everything is read through inbox, which drains the socket first, so messages pile up
 * until clearInbox. A login stores the session id that later requests carry.
 */
#include "server/scripted_player.h"

#include "net/wire/payload.h"
#include "server/lobby/zones.h"

namespace vemora::server {

ScriptedPlayer::ScriptedPlayer(InProcessServer& server) : server_(server), socket_(server.network.connect("", 0)) {}

ScriptedPlayer::ScriptedPlayer(InProcessServer& server, const std::string& username) : ScriptedPlayer(server) {
    if (!server.accounts.findByName(username)) server.makeAccount(username);
    logIn(Value::object({{"loginType", net::LoginType::USER_PASS},
                         {"username", username},
                         {"password", InProcessServer::defaultPassword},
                         {"device_uuid", "scripted"}}));
}

Answer ScriptedPlayer::ask(RequestCode code, const Value& payload) {
    // Draining first keeps an earlier answer to the same code from being taken for this one.
    const std::size_t before = inbox().size();
    socket_->send(net::buildVeltRequest(code, sessionId_, payload));
    // The inbox is read once, without waiting, so an answer that isn't there when send returns
    // gives UNKNOWN_ERROR.
    for (const Message& message : std::span(inbox()).subspan(before)) {
        if (message.answers(code)) return {message.result, message.payload};
    }
    return ResultCode::UNKNOWN_ERROR;
}

Answer ScriptedPlayer::logIn(const Value& payload) {
    login_ = payload;
    Answer answer = ask(RequestCode::AUTH, login_);
    if (answer.succeeded()) {
        sessionId_ = static_cast<std::uint32_t>(numberOf(answer.payload, "sessionid"));
        // The account id is inside the encoded text of `desc`, not beside `sessionid`. Both ids
        // keep their old values when the login fails.
        id_ = numberOf(net::dral_json::decode(answer.payload["desc"]), "id");
    }
    return answer;
}

Answer ScriptedPlayer::reconnect() {
    // Collects what the old socket still holds, which would be lost when it is replaced.
    inbox();
    socket_ = server_.network.connect("", 0);
    return logIn(login_);
}

Answer ScriptedPlayer::join(std::string_view lobbyName, Money bet, ChipType currency) {
    const Zone* zone = findZone(lobbyName);
    if (!zone) return ResultCode::BAD_REQUEST;
    // JOIN_ROOM names no zone: the server takes the one this account has entered, so this request
    // must go first.
    ask(RequestCode::JOIN_LOBBY, Value::object({{"lobbyId", zone->id}}));
    return ask(RequestCode::JOIN_ROOM, Value::object({{"bet", bet}, {"type", currency}}));
}

Answer ScriptedPlayer::act(RoomAction action, const Value& fields) {
    return ask(RequestCode::UPDATE_PEERS, Value(fields).set("type", action));
}

const std::vector<Message>& ScriptedPlayer::inbox() {
    splitter_.append(socket_->receive());
    while (const auto frame = splitter_.next()) {
        inbox_.push_back(
            {frame->type == net::VeltMessageTypeCode::RESPONSE, frame->code, frame->result, frame->decode()});
    }
    return inbox_;
}

void ScriptedPlayer::clearInbox() {
    // Drains the socket too; otherwise messages already waiting would turn up in the next read.
    inbox();
    inbox_.clear();
}

std::vector<Value> ScriptedPlayer::notified(Code code) {
    std::vector<Value> payloads;
    for (const Message& message : inbox()) {
        if (message.notifies(code)) payloads.push_back(message.payload);
    }
    return payloads;
}

Value ScriptedPlayer::latest(Code code) {
    const std::vector<Value> payloads = notified(code);
    return payloads.empty() ? Value() : payloads.back();
}

}  // namespace vemora::server
