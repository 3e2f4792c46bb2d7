#pragma once

#include <span>
#include <vector>

#include "platform/canvas.h"

namespace vemora {

/// Rows of a picture held as a texture of their own. A software renderer clears a new texture's memory page by page,
/// which for a whole sheet takes longer than a frame, so a large picture is made as bands, one at a time.
struct TextureBand {
    int top = 0, bottom = 0;              ///< The rows that this band draws.
    int storedTop = 0, storedBottom = 0;  ///< The rows that it holds: a row more at each seam, for linear filtering.

    int storedRows() const { return storedBottom - storedTop; }
};

/// The canvas holds a picture of more pixels than this in bands: making a texture of 1 MB costs a software renderer
/// about a millisecond, one of a whole sheet several.
constexpr int largestTextureBand = 256 * 1024;

/// Bands of whole rows, each holding at most about `mostPixels`; one for a picture that fits in that, or in one row.
std::vector<TextureBand> bandsOf(Size picture, int mostPixels);

/// The triangles of a list, cut where they cross a seam between bands, as a list of triangles for each band (three
/// vertices each), with `v` counted in that band's stored rows. A band's triangles meet its neighbour's exactly at
/// the seam, however the triangles run. Beyond the picture's top or bottom, the first or the last band draws.
class BandedTriangles {
public:
    /// `pictureRows` is the height of the whole picture.
    void split(std::span<const Vertex> vertices, std::span<const int> indices, std::span<const TextureBand> bands,
               int pictureRows);
    /// Of the last split().
    std::span<const Vertex> of(std::size_t band) const { return bands_[band]; }

private:
    void addTriangle(const Vertex* corners, std::span<const TextureBand> bands, int pictureRows);
    std::vector<std::vector<Vertex>> bands_;  // Members only to keep their memory.
};

}  // namespace vemora
