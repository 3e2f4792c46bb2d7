/*
 * Checks that a picture above a pixel limit is cut into horizontal bands of rows, and that
 * triangles drawn over it are cut to match. bandsOf gives the bands; BandedTriangles::split takes
 * them with vertices and indices, and of() hands back the triangles of one band. The v of a cut
 * vertex is measured in the stored rows of its band, so rowOf turns it back into a row of the
 * whole picture before it is compared.
 */
#include "platform/desktop/texture_bands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vemora {
namespace {

TEST(TextureBands, CoverEveryRowOnceWithinTheirSizeAndShareARowAtEachSeam) {
    struct Case {
        Size picture;
        int mostPixels;
        std::size_t bands;
    };
    // At a width of 100, 10'000 pixels hold 100 rows, so the 101st needs a second band. At 2016
    // the limit holds 260 rows, 258 of them new in an inner band, which makes 6 bands of 1342
    // rows. At 500 not even one row fits into 100 pixels, and the 3 rows become 3 bands.
    for (const Case& test : {Case{{100, 100}, 10'000, 1}, Case{{100, 101}, 10'000, 2}, Case{{2016, 1342}, 524'288, 6},
                             Case{{500, 3}, 100, 3}, Case{{1, 1}, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << test.picture.width << " x " << test.picture.height);
        const auto bands = bandsOf(test.picture, test.mostPixels);
        ASSERT_EQ(bands.size(), test.bands);
        EXPECT_EQ(bands.front().top, 0);
        EXPECT_EQ(bands.back().bottom, test.picture.height);
        for (std::size_t band = 0; band < bands.size(); ++band) {
            const TextureBand& rows = bands[band];
            EXPECT_LT(rows.top, rows.bottom);
            if (band > 0) EXPECT_EQ(rows.top, bands[band - 1].bottom);
            EXPECT_EQ(rows.storedTop, std::max(0, rows.top - 1));
            EXPECT_EQ(rows.storedBottom, std::min(static_cast<int>(test.picture.height), rows.bottom + 1));
            // An inner band stores a row of its own and a neighbour on both sides, so the limit
            // can be kept only where three rows fit.
            if (bands.size() > 1 && test.mostPixels / test.picture.width >= 3)
                EXPECT_LE(rows.storedRows() * test.picture.width, test.mostPixels);
        }
    }
}

/// The row of the whole picture, as a band's triangle samples it.
double rowOf(const Vertex& vertex, const TextureBand& band) {
    // With storedTop 99 and 102 stored rows, a v of 0.5 is row 0.5 * 102 + 99 = 150.
    return double{vertex.v} * band.storedRows() + band.storedTop;
}

// Half the cross product of two sides, without its sign, so the winding of a cut piece does not
// matter.
double area(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::abs((double{b.x} - a.x) * (double{c.y} - a.y) - (double{c.x} - a.x) * (double{b.y} - a.y)) / 2;
}

TEST(TextureBands, TrianglesAreCutAtTheSeamsWithoutLosingOrMovingAnyOfThem) {
    constexpr int rows = 300;
    const std::vector<TextureBand> bands = bandsOf({100, rows}, 100 * 102);
    ASSERT_EQ(bands.size(), 3u);
    // A quad over the whole picture and a little past it, turned and scaled, fading from white to clear.
    std::vector<Vertex> quad;
    const double turn = std::numbers::pi / 7;
    for (const auto& [u, v] : {std::pair{0.f, -0.1f}, {1.f, -0.1f}, {1.f, 1.1f}, {0.f, 1.1f}}) {
        const double x = u * 80, y = v * 240;
        quad.push_back({static_cast<float>(50 + x * std::cos(turn) - y * std::sin(turn)),
                        static_cast<float>(20 + x * std::sin(turn) + y * std::cos(turn)),
                        {255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * (v + 0.1) / 1.2))},
                        u,
                        v});
    }
    const std::vector indices{0, 1, 2, 0, 2, 3, 0, 9, 1};  // The last one names a vertex that is not there.

    BandedTriangles split;
    split.split(quad, indices, bands, rows);
    double covered = 0;
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const auto triangles = split.of(band);
        ASSERT_EQ(triangles.size() % 3, 0u);
        EXPECT_FALSE(triangles.empty());
        for (std::size_t corner = 0; corner < triangles.size(); corner += 3) {
            covered += area(triangles[corner], triangles[corner + 1], triangles[corner + 2]);
        }
        for (const Vertex& corner : triangles) {
            const double row = rowOf(corner, bands[band]);
            // The first band is open upwards and the last one downwards, since the quad reaches a
            // tenth of the picture past both ends.
            if (band > 0) EXPECT_GE(row, bands[band].top - 1e-3);
            if (band + 1 < bands.size()) EXPECT_LE(row, bands[band].bottom + 1e-3);
            // Still where the quad has that point of the picture, and of its colour there.
            const double x = corner.u * 80, y = row / rows * 240;
            EXPECT_NEAR(corner.x, 50 + x * std::cos(turn) - y * std::sin(turn), 1e-3);
            EXPECT_NEAR(corner.y, 20 + x * std::sin(turn) + y * std::cos(turn), 1e-3);
            // Alpha is stored as a whole number, so rounding alone may put it half a step off.
            EXPECT_NEAR(corner.color.alpha, 255 * (row / rows + 0.1) / 1.2, 0.5001);
        }
    }
    // The quad is 80 wide and 1.2 * 240 = 288 high, 23040 in all. A lost piece would lower the
    // sum, and one given to two bands would raise it.
    EXPECT_NEAR(covered, 80 * 240 * 1.2, 1e-2);
}

TEST(TextureBands, BothSidesOfASeamMeetAtTheSamePoints) {
    const std::vector<TextureBand> bands = bandsOf({10, 20}, 10 * 12);
    ASSERT_EQ(bands.size(), 2u);
    // Two triangles that share a slanting edge across the seam, walked in opposite directions.
    const std::vector<Vertex> corners{
        {0, 0, {}, 0, 0}, {7.3f, 1.1f, {}, 1, 0.05f}, {3.1f, 9.7f, {}, 0.3f, 0.93f}, {9.9f, 8.2f, {}, 0.9f, 1}};
    BandedTriangles split;
    // The first triangle walks the shared edge from 1 to 2, the second from 2 to 1. Interpolating
    // from opposite ends can round differently, which would open a crack at the seam.
    split.split(corners, std::vector{0, 1, 2, 2, 1, 3}, bands, 20);
    const auto onSeam = [&](std::size_t band) {
        std::vector<std::pair<float, float>> points;
        for (const Vertex& corner : split.of(band)) {
            if (std::abs(rowOf(corner, bands[band]) - bands[1].top) < 1e-3) points.emplace_back(corner.x, corner.y);
        }
        // The shared edge yields its crossing more than once; sorting puts equal points side by
        // side, as unique needs, and makes the two bands comparable.
        std::ranges::sort(points);
        points.erase(std::unique(points.begin(), points.end()), points.end());
        return points;
    };
    // The edges 0-2, 1-2 and 1-3 cross the seam, one point for each.
    EXPECT_EQ(onSeam(0).size(), 3u);
    EXPECT_EQ(onSeam(0), onSeam(1)) << "Bit for bit";
}

}  // namespace
}  // namespace vemora
