#include "engine/widgets/web_page.h"

#include <litehtml/litehtml.h>
#include <litehtml/url.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <deque>
#include <utility>

#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/pictures.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora {
namespace {

/// Design units to a CSS pixel: ordinary 16 px text comes out as large as the game's small print.
constexpr double zoom = 1.5;
constexpr std::size_t maxResources = 32;
constexpr std::size_t maxPageBytes = 512 * 1024;
constexpr int maxNesting = 120;
/// The layout library's time doubles with each table inside a table, whether the markup or a style sheet makes it.
constexpr int maxTableNesting = 8;
/// The library tries every style rule on every element; beyond this many tries the frame would wait for seconds.
constexpr std::int64_t maxRuleTries = 4'000'000;
/// Each float is placed against those placed before it.
constexpr int maxFloats = 1000;
/// A small file can unpack to a picture of 8192 by 8192; pictures beyond this many pixels stay blank.
constexpr double maxPicturePixels = 16e6;
/// The layout library makes room for every column that a cell claims to span.
constexpr std::int64_t maxColumnSpan = 1000;
/// A selector within a selector, as in ":not(:not(a))", costs the library memory and stack by the square of the depth.
constexpr int maxBracketNesting = 32;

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

bool nestsBracketsTooDeeply(std::string_view css) {
    int depth = 0;
    for (const char letter : css) {
        depth = std::max(depth + (letter == '(') - (letter == ')'), 0);
        if (depth > maxBracketNesting) return true;
    }
    return false;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

/// Looks into the page's style elements only, since brackets in its text mean nothing.
bool stylesNestTooDeeply(std::string_view html) {
    const std::string lower = lowerCase(html);
    for (auto start = lower.find("<style"); start != std::string::npos; start = lower.find("<style", start + 1)) {
        if (nestsBracketsTooDeeply(html.substr(start, lower.find("</style", start) - start))) return true;
    }
    return false;
}

/// Roughly: a number after the name of the attribute and a "=" is taken for its value.
bool spansTooManyColumns(std::string_view html) {
    const std::string lower = lowerCase(html);
    constexpr std::string_view name = "colspan";
    for (auto at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
        std::string_view value = std::string_view(lower).substr(at + name.size());
        value.remove_prefix(std::min(value.find_first_not_of(" \t\r\n=\"'"), value.size()));
        std::int64_t span = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), span);
        if (error == std::errc::result_out_of_range || span > maxColumnSpan) return true;
    }
    return false;
}

/// Walks the elements, the tables that the library adds around lone cells included, without recursing.
bool costsTooMuchToLayOut(const litehtml::element::ptr& root) {
    int floats = 0;
    std::vector<std::pair<litehtml::element::ptr, int>> waiting{{root, 0}};
    while (!waiting.empty()) {
        auto [element, tables] = std::move(waiting.back());
        waiting.pop_back();
        const auto display = element->get_display();
        if (display == litehtml::display_table || display == litehtml::display_inline_table) ++tables;
        floats += element->get_float() != litehtml::float_none;
        if (tables > maxTableNesting || floats > maxFloats) return true;
        for (std::size_t i = 0; i < element->get_children_count(); ++i) {
            waiting.emplace_back(element->get_child(static_cast<int>(i)), tables);
        }
    }
    return false;
}

}  // namespace

/// What the layout library draws on. One lives for one layout.
class WebPage::Renderer final : public litehtml::document_container {
public:
    Renderer(WebPage& page, Group& target, Size view) : page_(page), target_(target), view_(view), base_(page.url_) {
        context_.load_master_stylesheet(defaultStyle);
        document_ = litehtml::document::createFromUTF8(page.html_.c_str(), this, &context_);
        isLaidOut = !costsTooMuchToLayOut(document_->root());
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

// The layout library recurses once for each level of nesting.
bool WebPage::isManageable(std::string_view html) {
    constexpr std::array<std::string_view, 14> closeThemselves{"br", "hr", "img", "input", "link", "meta", "col",
                                                               "p",  "li", "dt",  "dd",    "tr",   "td",   "th"};
    if (html.size() > maxPageBytes || spansTooManyColumns(html)) return false;

    // Inside a drawing or a formula, HTML's rules for closing do not hold, and those elements may nest too.
    const auto isForeign = [](std::string_view name) { return name == "svg" || name == "math"; };
    std::vector<std::string_view> open;
    int openForeign = 0;
    for (auto at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        const bool isClosing = html.substr(at).starts_with("</");
        auto name = html.substr(at + 1 + isClosing, 32);
        name = name.substr(0, name.find_first_of(" \t\r\n/>"));
        const bool closesItself = openForeign == 0 && std::ranges::find(closeThemselves, name) != closeThemselves.end();
        if (name.empty() || name.front() == '!' || closesItself) continue;
        if (!isClosing) {
            open.push_back(name);
            openForeign += isForeign(name);
        } else if (const auto match = std::find(open.rbegin(), open.rend(), name); match != open.rend()) {
            openForeign -= isForeign(*match);
            open.erase(std::next(match).base());
        }
        if (open.size() > maxNesting) return false;
    }
    return true;
}

std::optional<std::vector<std::string>> WebPage::layOut(Group& target, Size view) {
    // Elements and rules are counted roughly, by their brackets.
    std::int64_t rules = std::ranges::count(html_, '{');
    bool isTooDeep = stylesNestTooDeeply(html_);
    for (const auto& sheet : sheets_) {
        rules += std::ranges::count(resources_[sheet], '{');
        isTooDeep = isTooDeep || nestsBracketsTooDeeply(resources_[sheet]);
    }
    if (isTooDeep || std::ranges::count(html_, '<') * rules > maxRuleTries) return std::nullopt;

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
