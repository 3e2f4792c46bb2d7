/*
 * Runs HTTP requests side by side on one libcurl multi handle. request() builds a Transfer, which
 * sets up its easy handle and joins the multi handle, and keeps it in a Call that the Subscription
 * shares. Data moves when poll() is called: it drives libcurl, settles finished transfers, reports
 * progress, runs callbacks and clears away calls that are no longer active. A request that cannot
 * start has its empty response at once, but its callback hears of it in poll(), not inside
 * request().
 */
#include "platform/desktop/services/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "platform/desktop/pending_file.h"

namespace vemora {
namespace {

constexpr long maxRedirects = 5;
constexpr long receiveBufferBytes = 256 << 10;

/// A line break would let one header smuggle in others.
bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool isWellFormed(const HttpRequest& request) {
    const auto isBroken = [](const auto& header) { return hasLineBreak(header.first) || hasLineBreak(header.second); };
    return !hasLineBreak(request.method) && std::ranges::none_of(request.headers, isBroken);
}

/// Schemes are read whatever their case.
bool isHttps(std::string_view url) {
    constexpr std::string_view scheme = "https:";
    return url.size() >= scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, [](char c) {
               return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
           });
}

// Setting CURLOPT_NOPROXY replaces what libcurl would read from the environment, so the user's
// list is read here and put after the local names.
std::string hostsWithoutProxy() {
    const char* users = std::getenv("no_proxy");
    if (!users) users = std::getenv("NO_PROXY");
    // libcurl takes the star as a wildcard only when it is the whole list, so nothing may be put
    // before it.
    if (users && std::string_view(users) == "*") return users;
    return std::string("localhost,127.0.0.1,::1,") + (users ? users : "");
}

}  // namespace

/// One request on its way. Destroying it aborts it.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request) : multi_(multi), request_(std::move(request)) {
        if (!request_.downloadTo.empty()) file_.emplace(request_.downloadTo);
        if (!easy_ || !isWellFormed(request_)) {
            response = HttpResponse();
            return;
        }
        describeRequest();
        setLimits();
        // A limit that this libcurl does not know would go unenforced.
        if (isRefused_ || curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) response = HttpResponse();
    }
    // Runs before the members are destroyed, so the easy handle has left the multi handle by the
    // time it is cleaned up, as libcurl requires.
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    /// Set once the transfer is over.
    std::optional<HttpResponse> response;

    bool is(CURL* easy) const { return easy_.get() == easy; }

    void finish(CURLcode result) {
        // A 404 is a completed transfer and keeps its status; only libcurl's own errors give the
        // empty response.
        response = result == CURLE_OK ? HttpResponse{status(), std::move(body_)} : HttpResponse();
        // Only a successful answer is committed, and a failed commit turns it into a failure, so a
        // download reports success only with its file committed.
        if (file_ && response->isSuccess() && !file_->commit()) response = HttpResponse();
    }

    void reportProgress() {
        // std::exchange stores the new count and yields the old one; when they are equal, nothing
        // has come since the last report.
        if (!request_.onProgress || std::exchange(reported_, received_) == received_) return;
        curl_off_t total = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // libcurl gives -1 for an unknown length, which is passed on as 0.
        request_.onProgress(received_, std::max<curl_off_t>(total, 0));
    }

private:
    template <typename T>
    void set(CURLoption option, T value) {
        // One refused option is enough to keep the whole request from starting; the constructor
        // looks once all are set.
        if (curl_easy_setopt(easy_.get(), option, value) != CURLE_OK) isRefused_ = true;
    }

    // libcurl copies the option strings, so temporaries will do, but not the header list or the
    // POST body: headers_ and request_ must outlive the easy handle.
    void describeRequest() {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_USERAGENT, "Vemora");
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_WRITEFUNCTION, &Transfer::take);
        set(CURLOPT_WRITEDATA, this);

        // An empty Expect stops libcurl from waiting for a server's go-ahead before it sends a
        // larger body.
        curl_slist* headers = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : request_.headers) {
            // libcurl takes a name with a bare colon as an order to leave that header out; a
            // semicolon sends it with an empty value.
            headers = curl_slist_append(headers, (name + (value.empty() ? ";" : ": " + value)).c_str());
        }
        headers_ = {headers, curl_slist_free_all};
        set(CURLOPT_HTTPHEADER, headers);

        if (request_.method == "GET") return;
        set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
    }

    void setLimits() {
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, isHttps(request_.url) ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, long{request_.method == "GET" && request_.headers.empty()});
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_BUFFERSIZE, receiveBufferBytes);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Otherwise an abort would wait for a name lookup to end.

        // At least 1, since libcurl does not read 0 as a short limit. With a time-out of 30 and a
        // deadline of 600, a download may run for 600 seconds but fails after 30 without data,
        // while other requests end at 30.
        const long timeout = std::max(request_.timeoutSeconds, 1);
        set(CURLOPT_CONNECTTIMEOUT, timeout);
        set(CURLOPT_TIMEOUT, file_ ? std::max<long>(request_.deadlineSeconds, timeout) : timeout);
        set(CURLOPT_LOW_SPEED_TIME, timeout);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Refused at once where the answer declares its length; take() counts the bytes of the others.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.bodyLimit()));
    }

    int status() const {
        long code = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    /// Taking fewer bytes than were offered fails the transfer.
    static std::size_t take(char* data, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        self.received_ += static_cast<std::int64_t>(count);
        // A body of exactly the limit passes; the first byte beyond it ends the transfer.
        if (self.received_ > self.request_.bodyLimit()) return 0;
        if (self.file_) return self.file_->append({data, count}) ? count : 0;
        self.body_.append(data, count);
        return count;
    }

    // Members are destroyed from the last to the first, so easy_ goes before headers_ and
    // request_, which it points into. Keep that order.
    CURLM* multi_;
    const HttpRequest request_;
    Owned<curl_slist> headers_;
    Owned<CURL> easy_{curl_easy_init(), curl_easy_cleanup};
    std::optional<PendingFile> file_;
    std::string body_;
    std::int64_t received_ = 0;
    std::int64_t reported_ = 0;
    bool isRefused_ = false;
};

/// Its subscription may outlive the transfer, and this whole client too.
struct CurlHttp::Call : Registration {
    std::unique_ptr<Transfer> transfer;
    std::function<void(const HttpResponse&)> onDone;

    // Aborts the transfer and drops the callback with all it captured, though a Subscription may
    // still hold the Call. The null transfer marks it for poll() to erase.
    void release() {
        active = false;
        transfer.reset();
        onDone = nullptr;
    }
};

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = {curl_multi_init(), [](CURLM* multi) { curl_multi_cleanup(multi); }};
}

// No curl_global_cleanup: an abandoned name lookup may still be running.
CurlHttp::~CurlHttp() {
    // A Call that a Subscription still holds would otherwise keep a transfer whose multi handle is
    // gone.
    for (const auto& call : calls_) call->release();
}

Subscription CurlHttp::request(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    const auto call = std::make_shared<Call>();
    call->transfer = std::make_unique<Transfer>(multi_.get(), std::move(request));
    call->onDone = std::move(onDone);
    calls_.push_back(call);
    return Subscription(call);
}

void CurlHttp::poll() {
    if (calls_.empty()) return;
    int ignored = 0;
    curl_multi_perform(multi_.get(), &ignored);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &ignored)) {
        for (const auto& call : calls_) {
            if (call->active && call->transfer->is(message->easy_handle)) call->transfer->finish(message->data.result);
        }
    }

    // Over a copy, since a callback may make or cancel requests.
    for (const auto calls = calls_; const auto& call : calls) {
        if (call->active) call->transfer->reportProgress();
        // Asked again, since the progress callback may have cancelled the call.
        if (call->active && call->transfer->response) {
            call->active = false;
            if (call->onDone) call->onDone(*call->transfer->response);
        }
        // Only after the callback has returned, since this destroys both the callback and the
        // response it was given.
        if (!call->active) call->release();
    }
    std::erase_if(calls_, [](const auto& call) { return !call->transfer; });
}

}  // namespace vemora
