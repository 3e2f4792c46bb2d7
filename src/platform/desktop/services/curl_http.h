#pragma once

#include <memory>
#include <vector>

#include "platform/desktop/owned.h"
#include "platform/http.h"

namespace vemora {

/// Verifies certificates. Only a GET without headers follows redirects, so no token can be led to another host.
/// For a download, the time-out bounds each stall and not the whole.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    Subscription request(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override;
    void poll() override;

private:
    class Transfer;
    struct Call;

    Owned<void> multi_;
    std::vector<std::shared_ptr<Call>> calls_;
};

}  // namespace vemora
