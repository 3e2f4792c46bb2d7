/*
 * Checks the cutting of a triangle to a box, and the test for two triangles that together are one
 * upright textured rectangle. cutIntoTiles fills a vertex list and an index list, which
 * expectWithin then reads together: three indices to a triangle, all corners finite and inside the
 * box. Named cases fix what must draw and what must vanish, and a random run looks for corners
 * that nobody listed.
 */
#include "platform/desktop/triangle_clip.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>

namespace vemora {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr Rgba white{255, 255, 255, 255};

Vertex at(float x, float y, float u = 0, float v = 0) {
    return {x, y, white, u, v};
}

/// Every corner that comes out is a number within the box, and every triangle names three of them.
void expectWithin(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const Box& box) {
    ASSERT_EQ(indices.size() % 3, 0u);
    for (const int index : indices) {
        ASSERT_GE(index, 0);
        ASSERT_LT(index, static_cast<int>(vertices.size()));
        const Vertex& corner = vertices[index];
        // This has to cover u and v as well, since the box comparisons below see x and y alone.
        for (const float value : {corner.x, corner.y, corner.u, corner.v}) ASSERT_TRUE(std::isfinite(value));
        EXPECT_GE(corner.x, box.left);
        EXPECT_LE(corner.x, box.right);
        EXPECT_GE(corner.y, box.top);
        EXPECT_LE(corner.y, box.bottom);
    }
}

TEST(TriangleClip, ExtremeAndBrokenCornersGiveNothingOutsideTheBox) {
    const Box box{-1, -1, 1201, 801};
    struct Case {
        const char* name;
        std::array<Vertex, 3> corners;
        bool drawsSomething;
    };
    // The sliver is about a quarter of a unit high where it crosses the box: halfway along, its
    // edges lie at 400.25 and 400.5. Near the largest float, the width from -3e38 to 3e38 is 6e38,
    // more than a float can hold, so a plain difference would be infinite.
    const Case cases[]{
        {"within", {at(10, 10), at(900, 20), at(30, 700)}, true},
        {"far beyond every edge", {at(-1e10f, -1e10f), at(1e10f, -1e10f, 1), at(0, 1e10f, 1, 1)}, true},
        {"a thin sliver across", {at(-1e10f, 400), at(1e10f, 400.5f, 1), at(1e10f, 401, 1, 1)}, true},
        {"near the largest float", {at(-3e38f, 0), at(3e38f, 1), at(0, 3e38f)}, true},
        {"a corner not a number", {at(nan, 10), at(900, 20), at(30, 700)}, false},
        {"a place in the texture not a number", {at(10, 10, nan), at(900, 20), at(30, 700)}, false},
        {"a corner at infinity", {at(10, 10), at(infinity, 20), at(30, 700)}, false},
        {"all beyond the box", {at(2000, 2000), at(3000, 2000), at(2000, 3000)}, false},
    };
    for (const auto& [name, corners, drawsSomething] : cases) {
        SCOPED_TRACE(name);
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        cutIntoTiles(corners[0], corners[1], corners[2], box, vertices, indices);
        expectWithin(vertices, indices, box);
        // Empty indices mean that nothing is drawn, whatever the vertex list holds.
        EXPECT_EQ(!indices.empty(), drawsSomething);
    }
}

// Corners from everywhere a float reaches, and some of them no number at all.
TEST(TriangleClip, SurvivesAnyCorners) {
    // The fixed seed lets a failing round come back on the next run of the same build.
    std::mt19937 random(7);
    const float extremes[]{0, 1e-30f, 0.5f, 400, 1e4f, 1e7f, 1e10f, 1e20f, 3e38f, nan, infinity};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(extremes) - 1);
    std::uniform_real_distribution<float> unit(-1, 1);
    const auto coordinate = [&] {
        const float scale = extremes[pick(random)];
        // The factor from -1 to 1 spreads a value over its whole magnitude and both signs. NaN and
        // infinity are passed on as they are, so a zero factor cannot turn infinity into NaN.
        return std::isfinite(scale) ? scale * unit(random) : scale;
    };
    const Box box{-1, -1, 801, 601};
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int round = 0; round < 20'000; ++round) {
        // Emptied in each round, so the check sees the triangle of this round alone.
        vertices.clear();
        indices.clear();
        const auto corner = [&] { return at(coordinate(), coordinate(), unit(random), unit(random)); };
        cutIntoTiles(corner(), corner(), corner(), box, vertices, indices);
        expectWithin(vertices, indices, box);
        // Stops at the first bad triangle instead of reporting up to 20'000 of them.
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

TEST(TriangleClip, OnlyTheTwoHalvesOfOneRectangleAreCopiedAsOne) {
    const auto half = [](Vertex a, Vertex b, Vertex c) { return std::array{a, b, c}; };
    // The corners of a rectangle from (0, 0) to (400, 300), each with its place in the texture.
    const Vertex topLeft = at(0, 0, 0, 0), topRight = at(400, 0, 1, 0), bottomRight = at(400, 300, 1, 1),
                 bottomLeft = at(0, 300, 0, 1);
    // Takes the corner by value and shifts x alone: the place in the texture stays, and the shared
    // corners above are not changed.
    const auto moved = [](Vertex corner, float by) {
        corner.x += by;
        return corner;
    };
    struct Case {
        const char* name;
        std::array<Vertex, 3> first, second;
        bool isCopied;
    };
    // The true pairs share the diagonal from topLeft to bottomRight, in either order. The second
    // half moved by 600 fits the texture but not the place. The last pair shares the side at x =
    // 400 instead, and together they form a triangle from (0, 0) over (800, 0) to (400, 300).
    const Case cases[]{
        {"one rectangle", half(topLeft, topRight, bottomRight), half(topLeft, bottomRight, bottomLeft), true},
        {"its halves the other way round", half(topLeft, bottomRight, bottomLeft), half(topLeft, topRight, bottomRight),
         true},
        {"halves of two rectangles", half(topLeft, topRight, bottomRight),
         half(moved(topLeft, 600), moved(bottomRight, 600), moved(bottomLeft, 600)), false},
        {"the same half twice", half(topLeft, topRight, bottomRight), half(topLeft, topRight, bottomRight), false},
        {"halves that meet along a side", half(topLeft, topRight, bottomRight),
         half(topRight, moved(topRight, 400), bottomRight), false},
    };
    for (const auto& [name, first, second, isCopied] : cases) {
        EXPECT_EQ(isCopiedRectangle(first, second), isCopied) << name;
    }
}

}  // namespace
}  // namespace vemora
