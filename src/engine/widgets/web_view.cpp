/*
 * Loads a page over HTTP, lays it out into the scroll view's content and repeats the layout
 * whenever something that the page lacked arrives. load() fetches the HTML, layOut() fills the
 * content and requests the addresses that the page names, and each successful answer goes through
 * provide() into another layOut(). A request remembers the visit number it started with, so
 * answers for a page that has since been left or given up are dropped.
 */
#include "engine/widgets/web_view.h"

#include <fmt/format.h>

#include "base/utf8.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/web_page.h"
#include "platform/http.h"

namespace vemora {
namespace {

constexpr const char* tooLarge = "Trang này quá lớn để hiển thị.";

bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

/// The height, at most `view`, at which the window ends between two lines of the page's text, so that at rest no
/// line is cut through.
double wholeLines(const Group& page, double view) {
    constexpr double touching = 0.5;  // Lines that meet may overlap by a rounding.
    double cut = view;
    // Moving the cut above one line may put it through another, so the texts are gone through
    // until none moves it. With a view of 100 and texts at 80 to 95 and 90 to 110, in that order,
    // the first pass ends at 90 and the second at 80.
    for (bool isMoved = true; isMoved;) {
        isMoved = false;
        for (const Node* node : page.children()) {
            const Box box = node->bounds();
            if (!dynamic_cast<const Text*>(node) || box.top >= cut - touching || box.bottom <= cut + touching) continue;
            cut = box.top;
            isMoved = true;
        }
    }
    // A text that reaches from the very top through the cut leaves no whole line to show, so the
    // full height is kept.
    return cut > 0 ? cut : view;
}

}  // namespace

WebView::WebView(Engine& engine, Options options)
    : Group(engine, options.at),
      options_(std::move(options)),
      scroll_(
          add<ScrollView>({.size = options_.size, .topLeft = {-options_.size.width / 2, -options_.size.height / 2}})) {
    scroll_.content().onTouch = [this](const Touch& touch) {
        if (touch.phase != TouchPhase::ended || !page_) return false;
        const auto link = page_->linkAt(scroll_.content().stageToLocal(touch.position));
        if (link && isWebAddress(*link)) load(*link);
        return true;
    };
    load(options_.url);
}

// Defined here because the unique_ptr needs the complete WebPage to delete it.
WebView::~WebView() = default;

void WebView::load(const std::string& url) {
    // Raised before the address is checked, so that even an invalid address ends what is still
    // loading.
    ++visit_;
    if (!isWebAddress(url)) {
        // Put off because the constructor calls load() too: onError does not run from inside it.
        after(0, [this] { fail("Địa chỉ trang không hợp lệ."); });
        return;
    }
    fetch(url, [this, url](const HttpResponse& response) {
        if (response.isNetworkError()) return fail("Không thể kết nối tới trang này.");
        if (!response.isSuccess()) return fail(fmt::format("Không thể tải trang (HTTP {}).", response.status));
        if (!WebPage::isManageable(response.body)) return fail(tooLarge);
        // Replaced after all checks have passed: a load that fails before this leaves the earlier
        // page standing.
        page_ = std::make_unique<WebPage>(url, utf8::repair(response.body));
        layOut();
        // Done here and not in layOut(), which also runs for every late image or style sheet.
        scroll_.scrollToStart();
    });
}

void WebView::fetch(const std::string& url, std::function<void(const HttpResponse&)> onDone) {
    scope() += engine().platform().http.request(
        {.url = url}, [this, visit = visit_, onDone = std::move(onDone)](const HttpResponse& response) {
            if (visit == visit_) onDone(response);
        });
}

void WebView::fail(const std::string& message) const {
    if (options_.onError) options_.onError(message);
}

void WebView::layOut() {
    scroll_.content().clear();
    const auto wanted = page_->layOut(scroll_.content(), options_.size);
    if (!wanted) {
        ++visit_;  // The page is given up: what it asked for is not wanted any more.
        page_.reset();
        return fail(tooLarge);
    }
    scroll_.setViewLength(wholeLines(scroll_.content(), options_.size.height));
    for (const auto& url : *wanted) {
        if (!isWebAddress(url)) continue;
        fetch(url, [this, url](const HttpResponse& response) {
            // What cannot be had is passed over without an error; the page stays as it was laid
            // out.
            if (!response.isSuccess()) return;
            page_->provide(url, response.body);
            layOut();
        });
    }
}

}  // namespace vemora
