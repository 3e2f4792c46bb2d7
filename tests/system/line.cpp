#include "system/line.h"

#include <fmt/format.h>

#include "base/random.h"
#include "net/velt_client.h"
#include "net/wire/frame.h"
#include "support/client/test_client.h"
#include "system/mutation.h"

namespace vemora::soak {
namespace {

constexpr double cutChance = 0.004;
constexpr double disturbanceChance = 0.09;
constexpr double loginDisturbanceChance = 0.5;  // Logins are few.
constexpr double damageChance = 0.15;
constexpr double webDamageChance = 0.5;
constexpr int longestDelay = 12'000;
constexpr int longestOutage = 20'000;

/// A damaged copy of these only ends the session, and the visit with it.
bool endsSession(const server::Message& message) {
    using enum server::RequestCode;
    return message.answers(AUTH) || message.answers(SIGNOUT) || message.answers(SEND_KEEP_ALIVE) ||
           message.notifies(net::NotifyCode::NOTIFY_SESSION_EXPIRED);
}

/// The answers that bring or change the balances in the lobby and its floating games.
bool bringsBalances(const server::Message& message) {
    using enum server::RequestCode;
    return message.answers(AUTH) || message.answers(GET_USER_INFO) || message.answers(TAI_XIU) ||
           message.answers(MINI_POKER) || message.answers(LUCKY_SPIN);
}

}  // namespace

Line::Line(server::InProcessServer& server, TestClient& client, Random& random)
    : web(random, client.system.folder() / "escaped"), server_(server), client_(client), random_(random) {
    server_.network.filter = [this](server::Message& message) { return pass(message); };
    server_.http.tamper = [this](const HttpRequest& request, HttpResponse& response) {
        if (trouble == Trouble::hostile && random_.chance(webDamageChance)) web.damage(request, response);
    };
}

Line::~Line() {
    fmt::print("largest frame {} ({})\n", largestFrame_, largestFrameCode_);
    server_.network.filter = nullptr;
    server_.http.tamper = nullptr;
}

void Line::forgetRecent() {
    recent_.clear();
    damaged_.clear();
}

std::size_t Line::unheardAnswers() const {
    return client_.app.client.unheardAnswerCount() - unheardDamage_;
}

void Line::stir() {
    if (trouble != Trouble::none && random_.chance(cutChance)) cut();
    if (trouble != Trouble::hostile) return damaged_.clear();
    for (const server::Message& message : std::exchange(damaged_, {})) deliver(message);
    for (int frames = random_.between(0, 10); frames > 0; --frames) replay();
}

bool Line::pass(server::Message& message) {
    const bool isLogin = message.answers(server::RequestCode::AUTH);
    // A stalled line passes nothing until the client has connected and logged in again.
    if (isStalled_ && !isLogin) {
        ++losses_;
        return false;
    }
    isStalled_ = false;

    // The limit of the client's frames must leave room for every real one.
    const std::size_t frameBytes = message.bytes().size();
    if (frameBytes > largestFrame_) {
        largestFrame_ = frameBytes;
        largestFrameCode_ = (message.isAnswer ? "answer " : "notification ") + std::to_string(message.code);
    }
    EXPECT_LE(frameBytes, net::mostPayloadBytes / 4) << message.code;

    const Kind kind{message.isAnswer, message.code, message.payload["type"].toInteger().value_or(0)};
    if (message.result == server::ResultCode::SUCCESS) seen_[kind] = recent_[kind] = message;

    if (trouble == Trouble::hostile && random_.chance(damageChance)) {
        damage(message);
        damaged_.push_back(message);
        return false;
    }
    const double disturbance = isLogin ? loginDisturbanceChance : disturbanceChance;
    if (trouble == Trouble::unreliable && message.isAnswer && random_.chance(disturbance) && !disturb(message))
        return false;
    if (givesBalances(message)) lossesAtBalances_ = losses_;
    return true;
}

bool Line::givesBalances(const server::Message& message) const {
    if (!message.answers(server::RequestCode::GET_USER_INFO) || message.result != server::ResultCode::SUCCESS)
        return false;
    const auto user = Value::parse(message.payload["user"].toString().value_or(""));
    return user && (*user)["id"].toInteger() == client_.app.player.userId;
}

bool Line::disturb(const server::Message& answer) {
    ++disturbedAnswers;
    // A late login answer may find no account to be delivered to, which would leave it lost on a live line.
    const bool isLogin = answer.answers(server::RequestCode::AUTH);
    const int roll = isLogin ? 2 * random_.between(0, 1) : random_.between(0, 2);
    const bool isDoubled = roll == 0, isDelayed = roll == 1;
    if (isDoubled) sendLater(answer, random_.between(0, 300));
    if (isDelayed) sendLater(answer, random_.between(0, longestDelay));
    // The login wait has no time-out of its own: a login answer lost on a line that still answers keep-alives is
    // waited for as long as the line lasts. So that answer goes missing only with a line that falls silent.
    if (roll == 2) ++losses_;
    if (roll == 2 && isLogin) {
        ++withheldLogins;
        isStalled_ = true;
    }
    return isDoubled;
}

void Line::sendLater(const server::Message& message, server::Millis delay) {
    const bool isOfBalances = bringsBalances(message);
    timers_ += server_.timers.after(delay, [this, bytes = message.bytes(), cutsBefore = cuts, isOfBalances] {
        const server::Account* account = server_.accounts.find(client_.app.player.userId);
        if (!account || cuts != cutsBefore || isStalled_) return;
        ++losses_;
        if (isOfBalances) ++lateBalances;
        server_.network.inject(*account, bytes);
    });
}

void Line::damage(server::Message& message) {
    ++damagedFrames;
    do {
        message.payload = mutated(message.payload, random_);
    } while (random_.chance(0.4));
    if (random_.chance(0.05)) message.result = static_cast<server::ResultCode>(random_.between(0, 70));
}

void Line::replay() {
    const Samples& samples = recent_.empty() || random_.chance(0.2) ? seen_ : recent_;
    server::Message message =
        std::next(samples.begin(), random_.between(0, static_cast<int>(samples.size()) - 1))->second;
    if (endsSession(message) && random_.chance(0.95)) return;
    damage(message);
    deliver(message);
}

void Line::deliver(const server::Message& message) {
    net::VeltClient& client = client_.app.client;
    const std::size_t before = client.deliveryCount(), unheardBefore = client.unheardAnswerCount();
    client.receivedData(message.bytes());
    if (client.deliveryCount() > before) ++hostileFrames;
    unheardDamage_ += client.unheardAnswerCount() - unheardBefore;
}

void Line::cut() {
    ++cuts;
    ++losses_;
    server_.network.cutAll();
    if (random_.chance(0.7)) return;
    server_.network.refusesConnections = true;
    timers_ +=
        server_.timers.after(random_.between(0, longestOutage), [this] { server_.network.refusesConnections = false; });
}

}  // namespace vemora::soak
