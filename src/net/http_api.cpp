/*
 * Sends the client's HTTP calls and turns their answers into reports. Account calls go through
 * postWithToken, which fetches an API token first if none is held; configuration calls go through
 * postForConfiguration, which needs no token and sets a short timeout. Both use ApiAnswer to get a
 * body and a status from a response. The calls share apiToken_, which fetchToken sets and an
 * AUTH_ERROR clears.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "net/account.h"
#include "net/reader.h"
#include "net/topics.h"
#include "net/velt_client.h"
#include "net/wire/http_paths.h"
#include "platform/http.h"

namespace vemora::net {
namespace {

constexpr int configurationTimeoutSeconds = 5;
constexpr auto noAnswer = ResultCode::NOT_INTERNET_CONNECTION;

// Joins the fields as name=value with & between them and escapes each value byte by byte: "a b&c"
// becomes a+b%26c, and a two-byte UTF-8 letter becomes two escapes. Names are written as they
// stand, so they must need no escaping.
std::string encodeForm(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        form += fmt::format("{}{}=", form.empty() ? "" : "&", name);
        for (const unsigned char byte : value) {
            // isalnum depends on the locale and may accept bytes from 0x80 up, so these are ruled
            // out first.
            if ((byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
                form += static_cast<char>(byte);
            } else {
                form += byte == ' ' ? "+" : fmt::format("%{:02X}", byte);
            }
        }
    }
    return form;
}

HttpRequest post(const VeltConfig& config, std::string_view path, std::string form = {}) {
    return {.url = config.httpRequest + std::string(path), .method = "POST", .body = std::move(form)};
}

/// The body of an answer. One that did not come, or cannot be read, has the status noAnswer; so has a success that
/// an error status contradicts, such as a proxy's error page over a cached body. A refusal is read whatever the status.
struct ApiAnswer {
    explicit ApiAnswer(const HttpResponse& response) : body(Value::parse(response.body).value_or(Value())) {
        if (!response.isNetworkError()) convert(body["status"], status);
        if (!response.isSuccess() && status == ResultCode::SUCCESS) status = noAnswer;
    }

    // Callers unpack an answer as [body, status], so the order of these two members matters.
    Value body;
    ResultCode status = noAnswer;
};

/// The token goes into a header line, which a control character could break out of.
bool isUsableToken(const std::optional<std::string>& token) {
    return token && std::ranges::none_of(*token, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

}  // namespace

void VeltClient::getAPIToken() {
    // This subscription is kept by the client, while the overload below hands its own to the
    // caller.
    httpCalls_ += getAPIToken([] {});
}

// The continuation runs only once a token is stored. postWithToken has to hear of a failure too,
// so it calls fetchToken directly.
Subscription VeltClient::getAPIToken(std::function<void()> continuation) {
    return fetchToken([continuation = std::move(continuation)](bool fetched) {
        if (fetched) continuation();
    });
}

Subscription VeltClient::fetchToken(std::function<void(bool fetched)> onDone) {
    auto request = post(config_, HttpURL::API_INITIALIZE);
    request.url += '?' + encodeForm({{"api_key", config_.apiKey}, {"api_secret", config_.apiSecret}});
    return http_.request(std::move(request), [this, onDone = std::move(onDone)](const HttpResponse& response) {
        const ApiAnswer answer(response);
        const auto token = answer.body["data"].toString();
        const bool fetched = answer.status == ResultCode::SUCCESS && isUsableToken(token);
        // Stored before onDone runs, because onDone may send a request that needs the token at
        // once. A failed fetch leaves apiToken_ as it was.
        if (fetched) apiToken_ = token;
        onDone(fetched);
    });
}

void VeltClient::registerAccount(const std::string& username, const std::string& password, const std::string& mobile,
                                 const DeviceInfo& device) {
    // A missing provider or referral code is sent as an empty value, so the form has the same nine
    // fields every time. The temporary strings from value_or last until the end of this statement,
    // which covers the views that encodeForm reads.
    auto form = encodeForm({{"username", username},
                            {"password", password},
                            {"mobile", mobile},
                            {"provider_code", device.providerCode.value_or("")},
                            {"client_version", device.clientVersion},
                            {"platform", device.platform},
                            {"model", device.model},
                            {"device_uuid", device.deviceId},
                            {"refcode", device.refCode.value_or("")}});
    postWithToken(HttpURL::REGISTER, std::move(form), Report::registered);
}

void VeltClient::forgotPassword(const std::string& username, const std::string& mobile) {
    postWithToken(HttpURL::FORGOT_PASSWORD, encodeForm({{"username", username}, {"mobile", mobile}}),
                  Report::forgotPassword);
}

void VeltClient::postWithToken(std::string_view path, std::string form, Report answer) {
    if (!apiToken_) {
        // The call is put off: once a token is stored, this method runs again from the top and
        // finds it. A failed fetch is reported as noAnswer under the same Report. The callback
        // copies the form but holds path as a view, so path must name text that outlives the
        // fetch.
        httpCalls_ += fetchToken(
            [=, this](bool fetched) { fetched ? postWithToken(path, form, answer) : report(answer, noAnswer); });
        return;
    }
    auto request = post(config_, path, std::move(form));
    request.headers = {{"token", *apiToken_}, {"Content-Type", "application/x-www-form-urlencoded"}};
    httpCalls_ += http_.request(std::move(request), [this, answer](const HttpResponse& response) {
        const auto [body, status] = ApiAnswer(response);
        // A token that the server does not know, one damaged on its way for instance, would fail every later call: it
        // is dropped, and the next call fetches another.
        if (status == ResultCode::AUTH_ERROR) apiToken_.reset();
        // The call that met the AUTH_ERROR is not sent again; its refusal is reported like any
        // other status.
        report(answer, status, body);
    });
}

void VeltClient::getVersionConfigure(int osType, const std::string& version, const std::string& providerCode) {
    auto form = encodeForm({{"os_type", std::to_string(osType)}, {"version", version}, {"providerCode", providerCode}});
    postForConfiguration(HttpURL::VERSION_CONFIGURE, std::move(form), Report::versionConfig);
}

void VeltClient::getDealerConfigure() {
    postForConfiguration(HttpURL::DEALER_CONFIG, {}, Report::dealerConfig);
}

void VeltClient::postForConfiguration(std::string_view path, std::string form, Report answer) {
    auto request = post(config_, path, std::move(form));
    request.timeoutSeconds = configurationTimeoutSeconds;
    httpCalls_ += http_.request(std::move(request), [this, answer](const HttpResponse& response) {
        // While kickedOut_ is set, a call that gets no response is dropped without a report. Any
        // response, even an error, clears the flag.
        if (response.isNetworkError()) {
            if (!kickedOut_) report(answer, noAnswer);
            return;
        }
        kickedOut_ = false;
        const auto [body, status] = ApiAnswer(response);
        // A refusal needs only a body that parses, but a success must also bring a record under
        // "data".
        const bool unreadable = body.isNull() || (status == ResultCode::SUCCESS && !Reader(body["data"]).isRecord());
        if (!unreadable) {
            report(answer, status, body);
        } else if (answer == Report::dealerConfig) {
            // Listeners for the dealer configuration get a success with an empty record instead of
            // a failure.
            report(answer, ResultCode::SUCCESS, Value::object({{"data", Value::object()}}));
        } else {
            report(answer, noAnswer);
        }
    });
}

}  // namespace vemora::net
