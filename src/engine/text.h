#pragma once

#include <string>
#include <vector>

#include "engine/visual.h"
#include "platform/fonts.h"

namespace vemora {

enum class Align { left, center, right };

/// A text that is measured as soon as it is set, and drawn sharp at any scale.
class Text : public Visual {
public:
    struct Options {
        std::string text;
        Font font = Font::regular;
        double size = 32;
        Vec2 at;
        Vec2 anchor = anchors::centre;
        Color color;
        double alpha = 1;
        double width = 0;  ///< Lines wrap at this width, which is then the node's own. 0: only at line breaks.
        Align align = Align::left;
        double fitWidth = 0;  ///< A text that would be wider than this is set smaller, so that it never overflows.
    };

    Text(Engine& engine, Options options);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setFontSize(double size);
    double fontSize() const { return fontSize_; }
    /// Smaller than fontSize() where the text is set smaller to fit.
    double shownSize() const { return shownSize_; }
    std::size_t lineCount() const { return lines_.size(); }

    void setSize(Size) override {}
    void draw(Painter& painter) const override;

private:
    struct Line {
        std::string text;
        double width;
    };

    void layOut();

    std::string text_;
    Font font_;
    double fontSize_;
    double wrapWidth_;
    Align align_;
    double fitWidth_;
    double shownSize_ = 0;
    std::vector<Line> lines_;
};

}  // namespace vemora
