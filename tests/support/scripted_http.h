#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/http.h"

namespace vemora {

class Files;

/// Answers each request at the next poll, with what the test's function says.
class ScriptedHttp final : public Http {
public:
    explicit ScriptedHttp(Files& files) : files_(files) {}

    /// Unset, every request ends in a network error.
    std::function<HttpResponse(const HttpRequest&)> answer;
    /// While true, answers are held back.
    bool isStalled = false;
    /// All that were made, oldest first.
    std::vector<HttpRequest> requests;

    Subscription request(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override;
    void poll() override;

private:
    struct Call;

    Files& files_;
    std::vector<std::shared_ptr<Call>> calls_;
};

}  // namespace vemora
