#include "engine/widgets/web_page.h"

#include <litehtml/litehtml.h>
#include <litehtml/url.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/pictures.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "engine/widgets/page_limits.h"

namespace vemora {
namespace {

/// Design units to a CSS pixel: ordinary 16 px text comes out as large as the game's small print.
constexpr double zoom = 1.5;
constexpr std::size_t maxResources = 32;
/// A small file can unpack to a picture of 8192 by 8192; pictures beyond this many pixels stay blank.
constexpr double maxPicturePixels = 16e6;

// Light letters, since a page without a background of its own lies on the game's dark plates.
constexpr const char* defaultStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center, form, figure,
    header, footer, main, nav, section, article, aside { display: block }
    head, script, style, meta, link, title, template { display: none }
    html { color: #fff } body { margin: 8px } center { text-align: center } pre { white-space: pre }
    p, ul, ol, dl, pre, blockquote, h1, h2, h3, h4, h5, h6 { margin-top: .6em; margin-bottom: .6em }
    h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em } small { font-size: .83em }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    a, u { text-decoration: underline } a { color: #ffd36b }
    br { display: block } img { display: inline-block } hr { border-top: 1px solid #aaa; margin: .5em 0 }
    ul, ol, dd, blockquote { padding-left: 32px } li { display: list-item }
    ul { list-style-type: disc } ol { list-style-type: decimal }
    table { display: table; border-spacing: 2px } tr { display: table-row } td, th { display: table-cell; padding: 2px }
    thead, tbody, tfoot { display: table-row-group } caption { display: table-caption }
)";

Color colorOf(litehtml::web_color color) {
    return Color::rgb(color.red, color.green, color.blue).withAlpha(color.alpha / 255.0);
}

Box boxOf(const litehtml::position& position) {
    return Box::at({position.x * zoom, position.y * zoom}, {position.width * zoom, position.height * zoom});
}

int toCss(double length) {
    return static_cast<int>(std::clamp(std::round(length / zoom), -1e6, 1e6));
}

}  // namespace

/// What the layout library draws on. One lives for one layout.
class WebPage::Renderer final : public litehtml::document_container {
public:
    Renderer(WebPage& page, Group& target, Size view) : page_(page), target_(target), view_(view), base_(page.url_) {
        context_.load_master_stylesheet(defaultStyle);
        document_ = litehtml::document::createFromUTF8(page.html_.c_str(), this, &context_);
        isLaidOut = !page_limits::costsTooMuchToLayOut(document_->root());
        if (!isLaidOut) return;
        document_->render(toCss(view.width));
        document_->draw(0, 0, 0, nullptr);
    }
    virtual ~Renderer() = default;

    std::vector<std::string> wanted;
    bool isLaidOut = false;

    std::optional<std::string> click(Vec2 point) {
        if (!isLaidOut) return std::nullopt;
        const int x = toCss(point.x);
        const int y = toCss(point.y);
        litehtml::position::vector changed;
        document_->on_lbutton_down(x, y, x, y, changed);
        document_->on_lbutton_up(x, y, x, y, changed);
        return std::exchange(clicked_, std::nullopt);
    }

private:
    using FontId = litehtml::uint_ptr;
    struct Face {
        Font font;
        double size;
        bool isUnderlined;
    };

    Fonts& fonts() const { return target_.engine().platform().fonts; }
    const Face& face(FontId id) const { return faces_.at(id - 1); }

    std::string resolve(const std::string& reference) const {
        return litehtml::resolve(litehtml::url(base_), litehtml::url(reference)).string();
    }

    /// Empty until it has been provided.
    std::string_view resource(const std::string& reference) {
        const auto url = resolve(reference);
        if (const auto found = page_.resources_.find(url); found != page_.resources_.end()) return found->second;
        if (page_.resources_.size() < maxResources) wanted.push_back(page_.resources_.emplace(url, "").first->first);
        return {};
    }

    /// Each picture is decoded once for the page, as soon as it has arrived.
    const Picture& picture(const std::string& reference) {
        if (const auto found = page_.pictures_.find(reference); found != page_.pictures_.end()) return found->second;
        const std::string_view bytes = resource(reference);
        if (bytes.empty()) return notYet_;
        Picture& made = page_.pictures_[reference];
        const auto bitmap = target_.engine().platform().canvas.decodeImage(bytes);
        if (!bitmap) return made;
        page_.picturePixels_ += static_cast<double>(bitmap->width) * bitmap->height;
        if (page_.picturePixels_ <= maxPicturePixels) made = target_.engine().pictures().fromBitmap(*bitmap, reference);
        return made;
    }

    void fill(const Box& box, Color color, double cornerRadius = 0) {
        if (color.alpha <= 0 || box.isEmpty()) return;
        target_.add<Rect>({.size = box.size(), .at = box.centre(), .color = color, .cornerRadius = cornerRadius});
    }

    FontId create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                       litehtml::font_metrics* metrics) override {
        const Face& made =
            faces_.emplace_back(Face{weight > 400 ? Font::medium : Font::regular, std::clamp(size, 1, 200) * zoom,
                                     (decoration & litehtml::font_decoration_underline) != 0});
        metrics->height = toCss(fonts().lineHeight(made.font, made.size));
        metrics->ascent = metrics->height * 4 / 5;
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = toCss(made.size / 2);
        metrics->draw_spaces = made.isUnderlined;
        return faces_.size();
    }

    int text_width(const char* text, FontId id) override {
        return toCss(fonts().lineWidth(face(id).font, face(id).size, text));
    }

    void draw_text(FontId, const char* text, FontId id, litehtml::web_color color,
                   const litehtml::position& position) override {
        const Box box = boxOf(position);
        target_.add<Text>({.text = text,
                           .font = face(id).font,
                           .size = face(id).size,
                           .at = {box.left, box.top},
                           .anchor = anchors::topLeft,
                           .color = colorOf(color)});
        if (face(id).isUnderlined)
            fill({box.left, box.bottom - 2 * zoom, box.right, box.bottom - zoom}, colorOf(color));
    }

    void draw_list_marker(FontId, const litehtml::list_marker& marker) override {
        fill(boxOf(marker.pos), colorOf(marker.color),
             marker.marker_type == litehtml::list_style_type_square ? 0 : 100);
    }

    void draw_background(FontId, const litehtml::background_paint& paint) override {
        Box box = boxOf(paint.clip_box);
        if (paint.is_root) box = box.united(Box::at({}, view_));
        fill(box, colorOf(paint.color), paint.border_radius.top_left_x * zoom);
        if (paint.image.empty()) return;
        const Box image = boxOf({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});
        target_.add<Image>({.picture = picture(paint.image), .size = image.size(), .at = image.centre()});
    }

    void draw_borders(FontId, const litehtml::borders& borders, const litehtml::position& position, bool) override {
        const auto [left, top, right, bottom] = boxOf(position);
        const auto side = [this](const litehtml::border& border, const Box& box) {
            if (border.style > litehtml::border_style_hidden) fill(box, colorOf(border.color));
        };
        side(borders.top, {left, top, right, top + borders.top.width * zoom});
        side(borders.bottom, {left, bottom - borders.bottom.width * zoom, right, bottom});
        side(borders.left, {left, top, left + borders.left.width * zoom, bottom});
        side(borders.right, {right - borders.right.width * zoom, top, right, bottom});
    }

    void get_image_size(const char* source, const char*, litehtml::size& size) override {
        size.width = static_cast<int>(picture(source).size().width);
        size.height = static_cast<int>(picture(source).size().height);
    }

    // Each sheet counts once, so one that imports itself ends.
    void import_css(std::string& text, const std::string& url, std::string&) override {
        if (std::ranges::find(imported_, url) != imported_.end()) return;
        imported_.push_back(url);
        page_.sheets_.insert(resolve(url));
        text = resource(url);
    }

    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, toCss(view_.width), toCss(view_.height)};
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = toCss(view_.width);
        media.height = media.device_height = toCss(view_.height);
    }

    void set_base_url(const char* url) override { base_ = resolve(url ? url : ""); }
    void on_anchor_click(const char* url, const litehtml::element::ptr&) override { clicked_ = resolve(url); }
    int pt_to_px(int points) const override { return static_cast<int>(std::clamp(points, 0, 1000) * 96 / 72); }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void get_language(std::string& language, std::string&) const override { language = "vi"; }

    // Of no use here.
    void delete_font(FontId) override {}
    void load_image(const char*, const char*, bool) override {}
    void set_caption(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

    WebPage& page_;
    Group& target_;
    Size view_;
    std::string base_;
    std::deque<Face> faces_;
    const Picture notYet_;
    std::vector<std::string> imported_;
    std::optional<std::string> clicked_;
    litehtml::context context_;
    litehtml::document::ptr document_;
};

WebPage::WebPage(std::string url, std::string html) : url_(std::move(url)), html_(std::move(html)) {}

WebPage::~WebPage() = default;

bool WebPage::isManageable(std::string_view html) {
    return page_limits::isManageable(html);
}

std::optional<std::vector<std::string>> WebPage::layOut(Group& target, Size view) {
    std::vector<std::string_view> sheets;
    for (const auto& sheet : sheets_) sheets.push_back(resources_[sheet]);
    if (page_limits::costsTooMuchToStyle(html_, sheets)) return std::nullopt;

    renderer_ = std::make_unique<Renderer>(*this, target, view);
    if (!renderer_->isLaidOut) return std::nullopt;
    return std::move(renderer_->wanted);
}

void WebPage::provide(const std::string& url, std::string content) {
    resources_[url] = std::move(content);
}

std::optional<std::string> WebPage::linkAt(Vec2 point) {
    return renderer_ ? renderer_->click(point) : std::nullopt;
}

}  // namespace vemora
