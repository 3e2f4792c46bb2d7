/*
 * Answers HTTP requests by calling the server's router directly. request() queues a call, and
 * poll() completes the active ones, working out an answer unless answerPending() stored one
 * before. On its way to onDone an answer passes the tamper hook, the progress callback, the size
 * limit and the download to a file, in that order.
 */
#include "server/transport/in_process_http.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "server/core/server.h"

namespace vemora::server {
namespace {

/// The path and query of an http or https address.
std::optional<std::string_view> targetOf(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return std::nullopt;
    const std::size_t path = url.find('/', url.find("//") + 2);
    return path == url.npos ? "/" : url.substr(path);
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(path.parent_path(), shownByTheWrite);
    // Flushing before the conversion to bool makes a late write error count too.
    return bool(std::ofstream(path, std::ios::binary) << bytes << std::flush);
}

}  // namespace

Subscription InProcessHttp::request(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    log.push_back(request);
    log.back().onProgress = nullptr;

    auto call = std::make_shared<Call>();
    call->request = std::move(request);
    call->onDone = std::move(onDone);
    return Subscription(pending_.emplace_back(std::move(call)));
}

void InProcessHttp::poll() {
    if (isHeld) return;
    // The queue is emptied first, so a request made inside a callback waits for the next poll()
    // instead of changing the vector under this loop.
    for (const auto& call : std::exchange(pending_, {})) {
        if (call->active) complete(*call);
    }
}

void InProcessHttp::answerPending() {
    if (isHeld) return;
    for (const auto& call : pending_) {
        if (call->active && !call->answer) call->answer = answer(call->request);
    }
}

void InProcessHttp::complete(Call& call) {
    const HttpRequest& request = call.request;
    HttpResponse response = call.answer ? std::move(*std::exchange(call.answer, std::nullopt)) : answer(request);
    if (tamper) tamper(request, response);
    if (request.onProgress && response.isSuccess()) request.onProgress(response.body.size(), response.body.size());
    // The progress callback may have ended the call, so this is tested again before onDone.
    if (!std::exchange(call.active, false)) return;
    if (std::ssize(response.body) > request.bodyLimit()) response = {};

    if (!request.downloadTo.empty()) {
        // After a download onDone sees an empty body, whether or not the call succeeded.
        const std::string file = std::exchange(response.body, {});
        if (response.isSuccess() && !writeFile(request.downloadTo, file)) response.status = 0;
    }
    if (call.onDone) call.onDone(response);
}

HttpResponse InProcessHttp::answer(const HttpRequest& request) const {
    const auto target = targetOf(request.url);
    if (!isOnline || !target) return {};
    // The map is sorted, so when both "/a" and "/a/b" match, "/a" wins.
    for (const auto& [part, response] : replacements_) {
        if (request.url.find(part) != std::string::npos) return response;
    }

    std::string token;
    for (const auto& [name, value] : request.headers) {
        if (name == "token") token = value;
    }
    WebReply reply = server_.router.serve(WebCall::parse(*target, request.body, token));
    return {reply.status, std::move(reply.body)};
}

int InProcessHttp::count(std::string_view part) const {
    return std::ranges::count_if(log,
                                 [&](const HttpRequest& call) { return call.url.find(part) != std::string::npos; });
}

}  // namespace vemora::server
