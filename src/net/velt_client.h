#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/scope.h"
#include "base/signal.h"
#include "base/value.h"
#include "net/listener.h"
#include "net/listener_table.h"
#include "net/money_requests.h"
#include "net/requests.h"
#include "net/ticket.h"
#include "net/velt_config.h"

namespace vemora {
class Clock;
class Http;
class Log;
class Network;
}  // namespace vemora

namespace vemora::net {

class Channel;
struct DeviceInfo;
struct Frame;
enum class Report;

/// The game service's client: one connection that logs in, keeps itself alive and recovers, and the HTTP API.
/// The requests are in net/requests.h; records and listener constants are in one header for each domain.
class VeltClient final : public Requests {
public:
    VeltClient(VeltConfig config, Network& network, Http& http, const Clock& clock, Log& log);
    VeltClient(const VeltClient&) = delete;
    ~VeltClient();

    /// Replaces the keys and, when one is given, the host.
    void initialize(std::string apiKey, std::string secretKey, std::optional<std::string> host = {});

    /// Once a frame: connects, receives, calls the listeners and keeps the connection alive. Never blocks.
    void Loop();
    /// Takes `bytes` as if the socket had given them.
    void receivedData(std::string_view bytes);

    /// A name's newest live registration is the one called; when it ends, the name goes back to the one before it.
    template <typename... Args>
    Subscription addRequestListener(const RequestListener<Args...>& listener,
                                    typename RequestListener<Args...>::Handler handler) {
        return addListener(listener, std::move(handler));
    }
    /// Heard only while no other registration of the name is live, such as one of a scene: for what the app hears
    /// wherever the player is.
    template <typename... Args>
    Subscription addRequestFallback(const RequestListener<Args...>& listener,
                                    typename RequestListener<Args...>::Handler handler) {
        return listeners_.addFallback(listener.topic,
                                      [&listener, handler = std::move(handler)](const Message& message) {
                                          listener.deliver(listener, message, handler);
                                      });
    }
    template <typename... Args>
    Subscription addNotificationListener(const NotificationListener<Args...>& listener,
                                         typename NotificationListener<Args...>::Handler handler) {
        return addListener(listener, std::move(handler));
    }
    std::size_t listenerCount() const { return listeners_.liveCount(); }
    std::size_t deliveryCount() const { return listeners_.deliveries(); }
    std::size_t unheardAnswerCount() const { return listeners_.unheardAnswers(); }

    /// The game whose notifications are delivered from now on. It stays current after its table is left.
    void setCurrentGame(GameKey game) { currentGame_ = game; }
    std::optional<GameKey> currentGame() const { return currentGame_; }

    // A login only notes what is wanted; Loop connects, and onLoginDone hears the outcome.
    void loginWithUserAndPassword(const std::string& username, const std::string& password, const DeviceInfo& device);
    void loginWithFacebook(const std::optional<std::string>& fbId, const std::string& fbToken,
                           const DeviceInfo& device);
    void quickLogin(const DeviceInfo& device);
    /// After a change of password: what a recovery logs in with. A login of another type stays as it is.
    void replaceStoredPassword(const std::string& password);
    /// Forgets the session, for the listeners of a lost connection. An open socket is left to the next login, which
    /// closes it.
    void markDisconnected();

    VeltConnectionState connectionState() const { return state_; }
    bool isConnected() const { return isConnected_; }
    std::uint32_t sessionId() const override { return sessionId_; }
    /// The client has given a connection up; meanwhile, configuration calls without an answer report nothing.
    bool getKickedOut() const { return kickedOut_; }

    /// A player is logged in on a live connection: a request sent now is answered, unless the connection is lost.
    bool isSessionOpen() const;
    /// A session has opened on a new connection, after a login, a recovery or a renewal, and its listeners have heard
    /// of it. What waited for an answer on a connection before this one waits in vain.
    Signal<> sessionOpened;
    /// Of the request sent last, whatever its code.
    Ticket lastTicket() const { return lastTicket_; }
    /// While an answer is delivered, the ticket of its request; else the ticket of none.
    Ticket answering() const { return answering_; }
    /// Of the latest answer of `code` heard on the connection in use. A later place answers a later request, or,
    /// where answers went missing, a later one still.
    Ticket lastAnswered(RequestCode code) const;
    /// Each request that can move money, from its sending to its answer.
    MoneyRequests& moneyRequests() { return moneyRequests_; }

    // The HTTP API, whose answers reach request listeners too.
    void getAPIToken();
    /// The continuation runs only when a token has come.
    Subscription getAPIToken(std::function<void()> continuation);
    const std::optional<std::string>& apiToken() const { return apiToken_; }
    /// The keys, the token and the credentials of the login: what no report may carry, besides the session id.
    std::vector<std::string> secretsHeld() const;
    void registerAccount(const std::string& username, const std::string& password, const std::string& mobile,
                         const DeviceInfo& device);
    void forgotPassword(const std::string& username, const std::string& mobile = {});
    void getVersionConfigure(int osType, const std::string& version, const std::string& providerCode);
    void getDealerConfigure();

private:
    template <typename Constant>
    Subscription addListener(const Constant& listener, typename Constant::Handler handler) {
        return addReceiver(listener.topic, [&listener, handler = std::move(handler)](const Message& message) {
            listener.deliver(listener, message, handler);
        });
    }

    // dispatch.cpp
    Subscription addReceiver(Topic topic, std::function<void(const Message&)> receive);
    void dispatch(const std::vector<Frame>& frames, bool connectionLost);
    void onResponse(const Frame& frame);
    void routeNotification(const Frame& frame);
    void report(Report report, ResultCode result = ResultCode::SUCCESS, const Value& payload = {});

    // velt_client.cpp
    void sendFrame(RequestCode code, const Value& fields, const std::string& frame) override;
    void startConnection();
    void login(LoginType type, Value credentials, const DeviceInfo& device);
    bool connectAndAuthenticate();
    bool isOnline() const;
    bool isLoginOverdue() const;
    bool isKeepAliveDue() const;
    void keepAlive();
    void closeSocket();
    void giveUp(Report why);
    void onAuthAnswer(const Message& answer);
    void renewSession(const Message& answer);
    void onUnreadableAuthAnswer(ResultCode result);
    void onKeepAliveAnswer(const Message& answer);
    void onSignOutAnswer(const Message& answer);
    void noteLink(const Value& fields);
    void onLinkAnswer(const Message& answer);
    void recoverWithLinkedLogin();

    // http_api.cpp
    Subscription fetchToken(std::function<void(bool fetched)> onDone);
    void postWithToken(std::string_view path, std::string form, Report answer);
    void postForConfiguration(std::string_view path, std::string form, Report answer);

    VeltConfig config_;
    Http& http_;
    const Clock& clock_;
    Log& log_;
    std::unique_ptr<Channel> channel_;
    ListenerTable listeners_;
    std::optional<GameKey> currentGame_;

    VeltConnectionState state_ = VeltConnectionState::DISCONNECTED;
    bool isConnected_ = false;
    bool kickedOut_ = false;
    bool givingUp_ = false;
    std::uint32_t sessionId_ = 0;
    Value storedLogin_;
    /// A login by name and password whose account LINK_ACC may have given the name and password asked for, from its
    /// sending to its answer: a recovery refused meanwhile logs in with them, as the server may know only those now.
    std::optional<Value> linkedLogin_;
    int pendingKeepAlives_ = 0;
    int recoveryAttempts_ = 0;
    std::int64_t lastActivityTime_ = 0;
    std::optional<std::int64_t> firstTimeConnect_;
    std::optional<std::int64_t> loginSentTime_;  ///< Of the AUTH of a login, until it is answered.

    /// The requests and answers of each code on the connection `connection_`, which is counted from 1.
    struct Counts {
        std::uint64_t sent = 0;
        std::uint64_t answered = 0;
    };
    std::uint64_t connection_ = 0;
    std::map<RequestCode, Counts> counts_;
    Ticket lastTicket_;
    Ticket answering_;
    MoneyRequests moneyRequests_;

    std::optional<std::string> apiToken_;
    Scope httpCalls_;
};

}  // namespace vemora::net
