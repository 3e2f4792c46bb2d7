#pragma once

#include <string>

#include "engine/picture.h"
#include "engine/visual.h"

namespace vemora {

/// Of a picture drawn into `whole`, where its pixels lie: the box less the transparent margin that its sheet trimmed.
Box keptPart(const Picture& picture, const Box& whole);

class Image : public Visual {
public:
    struct Options {
        Picture picture;
        Size size;  ///< The picture's own size when left out.
        Vec2 at;
        Vec2 anchor = anchors::centre;
        Color color;
        double alpha = 1;
    };

    Image(Engine& engine, Options options);

    bool isGrayscale = false;

    /// The size stays.
    void setPicture(Picture picture) { picture_ = std::move(picture); }
    virtual Picture picture() const { return picture_; }
    /// Where its picture's pixels lie on the stage, as the box round them once turned.
    Box shownBounds() const;

    /// Shows only what the mask image, centred on this one and scaled, lets through.
    void setMask(std::string path, double scale = 1);

    void draw(Painter& painter) const override;

private:
    Picture picture_;
    std::string mask_;
    double maskScale_ = 1;
};

}  // namespace vemora
