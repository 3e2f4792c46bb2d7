#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/http.h"
#include "server/core/web.h"

namespace vemora::server {

class Server;

/// HTTP calls to a server in the same process, whatever host they name. Each is answered by the next poll().
class InProcessHttp final : public Http {
public:
    explicit InProcessHttp(Server& server) : server_(server) {}

    Subscription request(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override;
    void poll() override;
    /// Has the server answer the pending calls at once, so that the next poll() only delivers them. The benchmark
    /// does this outside the time that it counts.
    void answerPending();

    /// When false, every call ends as a network error.
    bool isOnline = true;
    /// While true, calls stay pending.
    bool isHeld = false;

    /// From now on the calls whose address contains `part` get this answer; one of status 0 is a network error.
    void replace(const std::string& part, HttpResponse response) { replacements_[part] = std::move(response); }
    void restore(const std::string& part) { replacements_.erase(part); }

    /// Sees every answer, and may change it, before the client does.
    std::function<void(const HttpRequest&, HttpResponse&)> tamper;

    /// Every call made so far.
    std::vector<HttpRequest> log;
    /// How many of their addresses contain `part`.
    int count(std::string_view part) const;

private:
    struct Call : Registration {
        HttpRequest request;
        std::function<void(const HttpResponse&)> onDone;
        std::optional<HttpResponse> answer;
    };

    HttpResponse answer(const HttpRequest& request) const;
    void complete(Call& call);

    Server& server_;
    std::vector<std::shared_ptr<Call>> pending_;
    std::map<std::string, HttpResponse> replacements_;
};

}  // namespace vemora::server
