#include "platform/desktop/texture_bands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace vemora {
namespace {

constexpr double unbounded = std::numeric_limits<double>::infinity();

/// Where a band's triangles end, in rows of the whole picture: the first and the last band reach past the picture.
double upperEdge(std::span<const TextureBand> bands, std::size_t band) {
    return band == 0 ? -unbounded : bands[band].top;
}
double lowerEdge(std::span<const TextureBand> bands, std::size_t band) {
    return band + 1 == bands.size() ? unbounded : bands[band].bottom;
}

/// The band that draws row `row`; at a seam, the lower band when `isUpperEnd`, else the upper one.
std::size_t bandAt(std::span<const TextureBand> bands, double row, bool isUpperEnd) {
    std::size_t band = 0;
    while (band + 1 < bands.size() && (isUpperEnd ? bands[band + 1].top <= row : bands[band + 1].top < row)) ++band;
    return band;
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, double t) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

/// Where the edge between `a` and `b` crosses row `row`. The two ends are taken in one order whichever way the edge is
/// walked, so that the triangles on both sides of it, and the bands on both sides of a seam, get the very same point.
Vertex crossing(Vertex a, Vertex b, double row, int pictureRows) {
    if (std::tie(b.v, b.u, b.x, b.y) < std::tie(a.v, a.u, a.x, a.y)) std::swap(a, b);
    const double from = double{a.v} * pictureRows, to = double{b.v} * pictureRows;
    const double t = (row - from) / (to - from);
    const auto lerp = [t](float p, float q) { return static_cast<float>(p + (double{q} - p) * t); };
    return {lerp(a.x, b.x),
            lerp(a.y, b.y),
            {mix(a.color.red, b.color.red, t), mix(a.color.green, b.color.green, t), mix(a.color.blue, b.color.blue, t),
             mix(a.color.alpha, b.color.alpha, t)},
            lerp(a.u, b.u),
            static_cast<float>(row / pictureRows)};
}

/// The part of a triangle between two rows, as a convex polygon: at most five corners.
struct Polygon {
    std::array<Vertex, 5> corners;
    std::size_t count = 0;

    void add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
    double doubleArea() const {
        double sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex &p = corners[i], &q = corners[(i + 1) % count];
            sum += double{p.x} * q.y - double{q.x} * p.y;
        }
        return sum;
    }
};

Polygon between(const Vertex* triangle, double top, double bottom, int pictureRows) {
    Polygon polygon;
    for (int corner = 0; corner < 3; ++corner) {
        const Vertex &a = triangle[corner], &b = triangle[(corner + 1) % 3];
        const double from = double{a.v} * pictureRows, to = double{b.v} * pictureRows;
        if (from >= top && from <= bottom) polygon.add(a);
        // Each crossing is found from the triangle's own corners, in the order met along the edge.
        const std::array lines = from < to ? std::array{top, bottom} : std::array{bottom, top};
        for (const double line : lines) {
            if (std::isfinite(line) && (from - line) * (to - line) < 0) polygon.add(crossing(a, b, line, pictureRows));
        }
    }
    return polygon;
}

}  // namespace

std::vector<TextureBand> bandsOf(Size picture, int mostPixels) {
    const int width = std::max(1, static_cast<int>(picture.width)), height = static_cast<int>(picture.height);
    const int rowsEach = std::max(1, mostPixels / width - 2);
    const bool fits = static_cast<long long>(width) * height <= mostPixels;
    const int count = fits ? 1 : std::clamp((height + rowsEach - 1) / rowsEach, 1, std::max(height, 1));
    std::vector<TextureBand> bands;
    for (int band = 0; band < count; ++band) {
        const int top = band * height / count, bottom = (band + 1) * height / count;
        bands.push_back({top, bottom, std::max(0, top - 1), std::min(height, bottom + 1)});
    }
    return bands;
}

void BandedTriangles::split(std::span<const Vertex> vertices, std::span<const int> indices,
                            std::span<const TextureBand> bands, int pictureRows) {
    bands_.resize(bands.size());
    for (auto& band : bands_) band.clear();
    const auto count = static_cast<int>(vertices.size());
    for (std::size_t index = 0; index + 2 < indices.size(); index += 3) {
        std::array<Vertex, 3> corners;
        bool isWhole = true;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const int at = indices[index + corner];
            isWhole = isWhole && at >= 0 && at < count;
            if (isWhole) corners[corner] = vertices[at];
        }
        if (isWhole) addTriangle(corners.data(), bands, pictureRows);
    }
}

void BandedTriangles::addTriangle(const Vertex* corners, std::span<const TextureBand> bands, int pictureRows) {
    const auto [lowest, highest] = std::minmax({corners[0].v, corners[1].v, corners[2].v});
    const std::size_t first = bandAt(bands, double{lowest} * pictureRows, true),
                      last = bandAt(bands, double{highest} * pictureRows, false);
    for (std::size_t band = first; band <= last; ++band) {
        const TextureBand& rows = bands[band];
        const auto inBand = [&](Vertex corner) {
            corner.v = static_cast<float>((double{corner.v} * pictureRows - rows.storedTop) / rows.storedRows());
            return corner;
        };
        if (first == last) {
            for (int corner = 0; corner < 3; ++corner) bands_[band].push_back(inBand(corners[corner]));
            return;
        }
        const Polygon part = between(corners, upperEdge(bands, band), lowerEdge(bands, band), pictureRows);
        if (part.count < 3 || part.doubleArea() == 0) continue;
        for (std::size_t corner = 1; corner + 1 < part.count; ++corner) {
            for (const std::size_t at : {std::size_t{0}, corner, corner + 1})
                bands_[band].push_back(inBand(part.corners[at]));
        }
    }
}

}  // namespace vemora
