/*
 * Turns painted pictures into files: a texture sheet at two sizes with a JSON descriptor, or a
 * labelled page for people to look over. For a sheet, each frame is cut to the part worth keeping,
 * given a padded cell, packed, and pasted at plain and double size. The lists of kept areas, cells
 * and frames match by index throughout, and the frame numbers in the descriptor follow that same
 * order.
 */
#include "art/press/atlas.h"

#include "art/brush/canvas.h"
#include "art/press/image_file.h"
#include "art/press/packer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

namespace vemora::art {
namespace {

/// Round each frame lies one repeat of its edge. Filtered without mipmaps, a sample within the frame reads at most one
/// texel beyond it, so the repeat keeps the neighbours' colours out.
constexpr int padding = 1;
constexpr int widestTexture = 2048;  // Doubled, the most that every graphics card takes.

/// A width that makes a page roughly square.
int pageWidth(const std::vector<PixelRect>& cells) {
    double area = 0;
    int widest = 1;
    for (const PixelRect& cell : cells) {
        area += cell.width * cell.height;
        widest = std::max(widest, cell.width);
    }
    // The 1.15 allows for the ragged ends of rows: cells totalling 1000000 pixels give 1150. The
    // widest cell wins over both limits, so inRows() can give each cell a row that it fits in.
    return std::max(widest, std::min(widestTexture, int(std::sqrt(area) * 1.15)));
}

/// Lays the cells out in rows, in their order. Returns the height used.
int inRows(std::vector<PixelRect>& cells, int width) {
    int x = 0, y = 0, rowHeight = 0;
    for (PixelRect& cell : cells) {
        if (x > 0 && x + cell.width > width) {
            y += std::exchange(rowHeight, 0);
            x = 0;
        }
        cell.x = x;
        cell.y = y;
        x += cell.width;
        rowHeight = std::max(rowHeight, cell.height);
    }
    // The last row has not been added to y yet.
    return y + rowHeight;
}

/// The part of a frame that the sheet keeps, in plain-size pixels.
PixelRect keptArea(const Print& frame) {
    const Picture& picture = frame.picture;
    if (picture.whole) return {0, 0, picture.width, picture.height};
    const PixelRect visible = frame.pixels.halved().visibleArea();
    if (picture.trimmed) return visible;
    // Filtered, the clear pixel fades the edge out over the same texel as in the whole frame.
    const int left = std::max(visible.x - 1, 0), top = std::max(visible.y - 1, 0);
    // Adds one pixel on each side but stays inside the frame: in a frame 100 wide, visible pixels
    // from 10 to 59 keep 9 to 60, while a picture that fills the frame gains nothing.
    return {left, top, std::min(visible.x + visible.width + 1, picture.width) - left,
            std::min(visible.y + visible.height + 1, picture.height) - top};
}

bool isWhole(const Picture& picture, PixelRect kept) {
    return kept.x == 0 && kept.y == 0 && kept.width == picture.width && kept.height == picture.height;
}

void describeFrame(std::ostream& out, const Picture& picture, PixelRect cell, PixelRect kept) {
    out << "    {\"x\": " << cell.x + padding << ", \"y\": " << cell.y + padding << ", \"width\": " << kept.width
        << ", \"height\": " << kept.height;
    if (!isWhole(picture, kept))
        out << ", \"sourceX\": " << kept.x << ", \"sourceY\": " << kept.y << ", \"sourceWidth\": " << picture.width
            << ", \"sourceHeight\": " << picture.height;
    out << '}';
}

}  // namespace

void writeAtlas(std::span<const Print> frames, const std::string& stem) {
    std::vector<PixelRect> kept, cells;
    for (const Print& frame : frames) {
        kept.push_back(keptArea(frame));
        cells.push_back({0, 0, kept.back().width + 2 * padding, kept.back().height + 2 * padding});
    }
    // Fills in each cell's x and y but leaves the cells in their order, on which kept[i] and the
    // frame numbers rely.
    const PixelRect texture = packTightly(cells, widestTexture);
    const int width = texture.width, height = texture.height;

    // The doubled texture is twice the plain one in each measure, padding included, so the one
    // descriptor in plain pixels fits both.
    Bitmap plain(width, height), doubled(2 * width, 2 * height);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto [x, y, w, h] = kept[i];
        const int left = cells[i].x + padding, top = cells[i].y + padding;
        plain.paste(frames[i].pixels.halved(), kept[i], left, top, padding);
        doubled.paste(frames[i].pixels, {2 * x, 2 * y, 2 * w, 2 * h}, 2 * left, 2 * top, 2 * padding);
    }
    save(plain, stem + ".png");
    save(doubled, stem + "@2x.png");

    std::ofstream out(stem + ".json");
    // Throws at once if the file did not open, and later on a write that fails. The stream makes
    // no folder; save() has already made it.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out << "{\n  \"sheet\": {\"sheetContentWidth\": " << width << ", \"sheetContentHeight\": " << height
        << ", \"frames\": [";
    for (std::size_t i = 0; i < frames.size(); ++i)
        describeFrame(out << (i ? ",\n" : "\n"), frames[i].picture, cells[i], kept[i]);
    out << "\n  ]},\n  \"frameIndex\": {";
    for (std::size_t i = 0; i < frames.size(); ++i)
        out << (i ? ",\n" : "\n") << "    \"" << frames[i].picture.name << "\": " << i + 1;
    // The flush brings a failed write to light here, while it can still throw; the destructor
    // would swallow it.
    out << "\n  }\n}" << std::endl;
}

void writeContactSheet(std::span<const Print> prints, const std::filesystem::path& path) {
    constexpr int gap = 10, labelHeight = 16, narrowestCell = 84;
    constexpr double largestSide = 620;
    const auto shrink = [&](const Picture& p) { return std::min(1.0, largestSide / std::max(p.width, p.height)); };
    std::vector<PixelRect> cells;
    for (const auto& [picture, pixels] : prints)
        cells.push_back({0, 0, std::max(narrowestCell, int(picture.width * shrink(picture))) + gap,
                         int(picture.height * shrink(picture)) + labelHeight + gap});
    const int width = pageWidth(cells);
    Bitmap page(width, inRows(cells, width));

    Canvas canvas(page, 1);
    canvas.fill(canvas.area(), ink::burgundy);
    const Owned<cairo_t, cairo_destroy> context(cairo_create(page.surface()));
    for (std::size_t i = 0; i < prints.size(); ++i) {
        const auto& [picture, pixels] = prints[i];
        const double centre = cells[i].x + cells[i].width / 2.0, shown = picture.width * shrink(picture);
        // The canvas and this context draw on the same page. This one is reset for each picture,
        // or the shifts and scales would add up.
        cairo_identity_matrix(context.get());
        cairo_translate(context.get(), std::round(centre - shown / 2), cells[i].y + gap);
        // Divides by the real pixel width, so double-size and plain-only pictures come out alike:
        // 200 shown from 400 pixels scales by 0.5.
        cairo_scale(context.get(), shown / pixels.width(), shown / pixels.width());
        cairo_set_source_surface(context.get(), pixels.surface(), 0, 0);
        cairo_paint(context.get());
        const double labelY = cells[i].y + cells[i].height - labelHeight / 2.0;
        canvas.fill(words(picture.name, 12, Font::Regular, cells[i].width - 4)
                        .at(centre - canvas.width() / 2, labelY - canvas.height() / 2),
                    ink::silver);
    }
    save(page, path);
}

}  // namespace vemora::art
