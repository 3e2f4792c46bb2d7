/*
 * Holds each request until the next poll, which asks the test for an answer, applies the size
 * limit and the download, and only then calls back.
 */
#include "support/scripted_http.h"

#include <utility>

#include "platform/files.h"

namespace vemora {

struct ScriptedHttp::Call : Registration {
    HttpRequest request;
    std::function<void(const HttpResponse&)> onDone;
};

Subscription ScriptedHttp::request(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    requests.push_back(request);
    calls_.push_back(std::make_shared<Call>(Call{{}, std::move(request), std::move(onDone)}));
    return Subscription(calls_.back());
}

void ScriptedHttp::poll() {
    if (isStalled) return;
    // The list is emptied before the loop, so a request made inside a callback waits for the next
    // poll.
    for (const auto& call : std::exchange(calls_, {})) {
        if (!call->active) continue;
        const HttpRequest& request = call->request;
        HttpResponse response = answer ? answer(request) : HttpResponse();
        if (std::ssize(response.body) > request.bodyLimit()) response = {};
        if (response.isSuccess() && request.onProgress) request.onProgress(response.body.size(), response.body.size());
        if (response.isSuccess() && !request.downloadTo.empty()) {
            if (!files_.write(request.downloadTo, std::exchange(response.body, {}))) response = {};
        }
        // The answer function and onProgress have run since the first check and may have cleared
        // the flag.
        if (std::exchange(call->active, false) && call->onDone) call->onDone(response);
    }
}

}  // namespace vemora
