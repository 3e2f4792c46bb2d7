#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/group.h"

namespace vemora {

class ScrollView;
class WebPage;
struct HttpResponse;

/// Shows a page of HTML and CSS, centred on its position and without a background of its own. It loads only over
/// http and https and runs no scripts.
class WebView : public Group {
public:
    struct Options {
        Size size;
        Vec2 at;
        std::string url;
        std::function<void(const std::string& message)> onError;
    };

    WebView(Engine& engine, Options options);
    ~WebView() override;

    void load(const std::string& url);

private:
    void fetch(const std::string& url, std::function<void(const HttpResponse&)> onDone);
    void fail(const std::string& message) const;
    void layOut();

    Options options_;
    ScrollView& scroll_;
    std::unique_ptr<WebPage> page_;
    int visit_ = 0;  // Answers for an earlier page are dropped.
};

}  // namespace vemora
