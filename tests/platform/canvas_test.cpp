#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numbers>
#include <span>
#include <thread>

#include "platform/desktop/changed_area.h"
#include "platform/desktop/ignore_leaks.h"
#include "platform/desktop/image_codec.h"
#include "platform/desktop/sdl_canvas.h"
#include "platform/desktop/sdl_window.h"
#include "support/gallery.h"
#include "support/test_platform.h"

namespace vemora {
namespace {

constexpr Rgba white{255, 255, 255, 255}, red{255, 0, 0, 255}, black{0, 0, 0, 255};
constexpr Box everywhere{0, 0, 4000, 4000};

void addQuad(DrawList& list, const Box& box, Rgba color, std::shared_ptr<Texture> texture = {}, Box clip = everywhere) {
    list.batches.push_back({std::move(texture), clip, static_cast<int>(list.vertices.size()), 4,
                            static_cast<int>(list.indices.size()), 6});
    for (const auto& [u, v] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}}) {
        list.vertices.push_back({static_cast<float>(box.left + u * box.width()),
                                 static_cast<float>(box.top + v * box.height()), color, u, v});
    }
    list.indices.insert(list.indices.end(), {0, 1, 2, 0, 2, 3});
}

/// A frame of a sheet: the rectangle of texels that it takes, drawn into a box.
void addFrame(DrawList& list, const Box& box, const std::shared_ptr<Texture>& sheet, const Box& texels) {
    addQuad(list, box, white, sheet);
    const Size size = sheet->size();
    for (auto& vertex : std::span(list.vertices).last(4)) {
        vertex.u = static_cast<float>((texels.left + vertex.u * texels.width()) / size.width);
        vertex.v = static_cast<float>((texels.top + vertex.v * texels.height()) / size.height);
    }
}

/// A field on a plate, with its caret, its label and a bar beneath.
DrawList form(const std::shared_ptr<Texture>& plate, bool withCaret, const std::shared_ptr<Texture>& label,
              Box clip = everywhere, Rgba bar = white) {
    DrawList list;
    addQuad(list, {0, 0, 100, 100}, white, plate);
    if (withCaret) addQuad(list, {40.5, 10, 42.5, 30}, white);
    addQuad(list, {10, 50, 30, 60}, white, label, clip);
    addQuad(list, {0, 80, 100, 90}, bar, plate);
    return list;
}

TEST(Canvas, BlendsClipsAndFiltersWithoutDarkFringes) {
    TestPlatform system({100, 100});
    const auto file = system.folder() / "red.png";
    ASSERT_TRUE(savePng({1, 1, {red}}, file));

    DrawList list;
    addQuad(list, {0, 0, 100, 20}, white);
    addQuad(list, {0, 0, 100, 20}, white, system.canvas.makeTexture({2, 1, {white, {0, 0, 0, 0}}}));
    addQuad(list, {0, 20, 100, 40}, {255, 0, 0, 128}, nullptr, {0, 0, 50, 100});
    addQuad(list, {0, 40, 50, 60}, white, system.canvas.loadTexture(file, Canvas::Filter::none));
    addQuad(list, {50, 40, 100, 60}, white, system.canvas.loadTexture(file, Canvas::Filter::grayscale));
    const Bitmap picture = system.canvas.screenshot(list);

    ASSERT_EQ(picture.width, 100);
    EXPECT_PRED3(isNear, picture.at(50, 10), white, 2);
    EXPECT_PRED3(isNear, picture.at(49, 30), (Rgba{128, 0, 0}), 2);
    EXPECT_EQ(picture.at(50, 30), black);
    EXPECT_EQ(picture.at(25, 50), red);
    EXPECT_PRED3(isNear, picture.at(75, 50), (Rgba{76, 76, 76}), 2);
}

// In a sheet, one repeat of its edge lies round each frame, and the repeat of its neighbour right beyond. Drawn at any
// scale and position, a frame takes no colour from its neighbours.
TEST(Canvas, AFrameOfASheetTakesNoColourFromItsNeighbours) {
    constexpr int side = 4, cell = side + 2;
    constexpr std::array<Rgba, 4> colours{red, Rgba{0, 255, 0, 255}, Rgba{0, 0, 255, 255}, white};
    Bitmap sheet{2 * cell, 2 * cell, std::vector<Rgba>(4 * cell * cell)};
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) sheet.pixels[y * sheet.width + x] = colours[x / cell + 2 * (y / cell)];
    TestPlatform system({240, 240});
    const auto texture = system.canvas.makeTexture(sheet);

    for (const double scale : {0.37, 0.5, 1.0, 1.61, 3.3, 9.75}) {
        for (const double offset : {0.0, 0.25, 0.5, 0.83}) {
            DrawList list;
            for (int frame = 0; frame < 3; ++frame) {
                const Box at = Box::at({10 + offset + frame * 75, 10 + offset * 2}, {side * scale, side * scale});
                addFrame(list, at, texture, Box::at({frame % 2 * cell + 1.0, frame / 2 * cell + 1.0}, {side, side}));
            }
            const Bitmap shown = system.canvas.screenshot(list);
            int stained = 0;
            for (int y = 0; y < shown.height; ++y)
                for (int x = 0; x < shown.width; ++x) {
                    const Rgba &pixel = shown.at(x, y), &own = colours[std::min(x / 75, 2)];
                    stained +=
                        (!own.red && pixel.red > 2) || (!own.green && pixel.green > 2) || (!own.blue && pixel.blue > 2);
                }
            EXPECT_EQ(stained, 0) << "pixels drawn at a scale of " << scale << " from " << offset;
        }
    }
}

// A frame that a sheet keeps only the visible pixels of, and one clear pixel round them, is drawn as it is whole.
TEST(Canvas, AFrameCutToItsVisiblePixelsAndAClearOneIsDrawnAsWhole) {
    // Each with the repeat of its edge round it: a frame of 8 by 8 with a red square of 4 in its middle at (1, 1), and
    // the same cut to the square and a clear pixel round it at (11, 2).
    Bitmap sheet{18, 10, std::vector<Rgba>(180)};
    for (int y = 3; y < 7; ++y)
        for (const int x : {3, 4, 5, 6, 12, 13, 14, 15}) sheet.pixels[y * sheet.width + x] = red;
    TestPlatform system({120, 120});
    const auto texture = system.canvas.makeTexture(sheet);

    for (const double scale : {0.37, 0.5, 1.0, 1.61, 3.3, 9.75}) {
        for (const double offset : {0.0, 0.25, 0.5, 0.83}) {
            const Box whole = Box::at({10 + offset, 10 + offset / 2}, {8 * scale, 8 * scale});
            const Box kept{whole.left + scale, whole.top + scale, whole.right - scale, whole.bottom - scale};
            DrawList asWhole, asCut;
            addFrame(asWhole, whole, texture, {1, 1, 9, 9});
            addFrame(asCut, kept, texture, {11, 2, 17, 8});
            const Bitmap expected = system.canvas.screenshot(asWhole), shown = system.canvas.screenshot(asCut);
            int differing = 0;
            for (int y = 0; y < shown.height; ++y)
                for (int x = 0; x < shown.width; ++x) differing += !isNear(shown.at(x, y), expected.at(x, y), 2);
            EXPECT_EQ(differing, 0) << "pixels drawn at a scale of " << scale << " from " << offset;
        }
    }
}

TEST(Canvas, RepaintsOnlyTheTrianglesThatChanged) {
    TestPlatform system({100, 100});
    const auto plate = system.canvas.makeTexture({1, 1, {white}}), other = system.canvas.makeTexture({1, 1, {red}});
    const auto frame = [&](bool withCaret, const std::shared_ptr<Texture>& label, Box clip = everywhere) {
        return form(plate, withCaret, label, clip);
    };
    DrawList merged = frame(false, plate);  // The same triangles, batched otherwise.
    merged.batches[1].vertexCount = 8;
    merged.batches[1].indexCount = 12;
    merged.indices.resize(12);
    merged.indices.insert(merged.indices.end(), {4, 5, 6, 4, 6, 7});
    merged.batches.pop_back();
    ASSERT_EQ(merged.batches.size(), 2u);

    const DrawList shown = frame(true, plate);
    const Box caret{39, 9, 44, 31}, label{9, 49, 31, 61}, bar{-1, 79, 101, 91};
    using Areas = std::vector<Box>;
    EXPECT_TRUE(changedAreas(shown, shown).empty());
    EXPECT_EQ(changedAreas(shown, frame(false, plate)), Areas{caret}) << "A caret that blinks";
    EXPECT_EQ(changedAreas(shown, frame(true, other)), Areas{label}) << "A text drawn anew";
    EXPECT_EQ(changedAreas(shown, frame(true, plate, {0, 0, 20, 100})), Areas{label}) << "A new clip";
    EXPECT_EQ(changedAreas(frame(false, plate), frame(true, other)), (Areas{caret, label}));
    EXPECT_EQ(changedAreas(shown, form(plate, false, plate, everywhere, red)), (Areas{caret, bar}))
        << "What lies between two changes is left alone";
    EXPECT_TRUE(changedAreas(frame(false, plate), merged).empty());
    EXPECT_EQ(changedAreas({}, shown), (Areas{{-1, -1, 101, 101}}));

    // Sparkles all over: a few boxes hold every one of them.
    DrawList dark, sparkling;
    for (int spot = 0; spot < 30; ++spot) {
        const Box place = Box::at({spot * 37 % 100 * 10.0, spot * 11.0}, {3, 3});
        addQuad(dark, place, black);
        addQuad(sparkling, place, white);
    }
    const auto areas = changedAreas(dark, sparkling);
    EXPECT_LE(areas.size(), mostChangedAreas);
    for (int spot = 0; spot < 30; ++spot) {
        const Box place = Box::at({spot * 37 % 100 * 10.0, spot * 11.0}, {3, 3});
        EXPECT_TRUE(std::ranges::any_of(areas, [&](const Box& area) { return area.intersection(place) == place; }))
            << "Sparkle " << spot;
    }
}

// Wherever the picture is kept between frames, a window that repaints only what changed shows what painting every
// pixel would, frame after frame. With a display, also what the display shows of a real window: run under Xvfb, there
// a frame shows only the boxes that it repainted, and only OpenGL through GLX keeps the picture in the back buffer.
TEST(Canvas, RepaintingWhatChangedLeavesNoStalePixels) {
    [[maybe_unused]] const IgnoreLeaks ofTheDriver{};
    using Keeping = SdlCanvas::Keeping;
    struct Way {
        bool isOffscreen;
        const char* renderer;  // Where SDL would choose otherwise.
        std::optional<Keeping> keeping, expected;
    };
    std::vector<Way> ways;
    // First, as an offscreen window leaves its driver chosen for the rest of the process.
    if (std::getenv("DISPLAY")) {
        ways = {{false, nullptr, std::nullopt, Keeping::backBuffer},
                {false, "software", std::nullopt, Keeping::nothing},
                {false, "opengles2", std::nullopt, Keeping::texture},
                {false, nullptr, Keeping::texture, Keeping::texture}};
    }
    ways.insert(ways.end(), {{true, nullptr, std::nullopt, Keeping::texture},
                             {true, nullptr, Keeping::nothing, Keeping::nothing},
                             {true, nullptr, Keeping::backBuffer, Keeping::texture}});
    for (const auto& [isOffscreen, renderer, keeping, expected] : ways) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer ? renderer : "");
        SdlWindow window({.size = {300, 200}, .isOffscreen = isOffscreen});
        SdlCanvas canvas(window, keeping);
        ASSERT_TRUE(canvas.isReady());
        SCOPED_TRACE(testing::Message() << "Offscreen " << isOffscreen << ", renderer "
                                        << (renderer ? renderer : "chosen") << ", keeping "
                                        << static_cast<int>(canvas.keeping()));
        EXPECT_EQ(canvas.keeping(), expected) << "Only OpenGL through GLX keeps the picture in the back buffer";

        const auto plate = canvas.makeTexture({1, 1, {white}});
        const auto label = canvas.makeTexture({2, 1, {red, {0, 0, 0, 0}}});
        const Box narrow{0, 0, 20, 100};
        const std::vector<DrawList> frames = {
            form(plate, true, plate),          form(plate, false, plate),
            form(plate, true, plate),          form(plate, true, label),
            form(plate, true, label),  // Drawn again, as after an expose.
            form(plate, false, label, narrow), DrawList{},
            form(plate, true, label, narrow),  form(plate, false, label, narrow, red),  // Two changes apart.
            form(plate, false, plate),
        };
        std::vector<Bitmap> shown;
        std::size_t checked = 0;
        // Against every pixel painted afresh, which the next frame does not build on.
        const auto check = [&] {
            for (; checked < shown.size(); ++checked) {
                ASSERT_FALSE(shown[checked].pixels.empty());
                EXPECT_EQ(shown[checked].pixels, canvas.capture(frames[checked]).pixels) << "Frame " << checked;
            }
        };
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // A real window is resized in the middle: a new back buffer, whose first frames build on nothing.
            if (!isOffscreen && i == 3) {
                check();
                window.resize({320, 240});
            }
            canvas.draw(frames[i]);
            shown.push_back(canvas.shown());
        }
        check();
        if (!isOffscreen) EXPECT_EQ(shown.back().width, 320);
        EXPECT_EQ(canvas.keeping(), expected) << "The way of keeping outlives a resize";
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}

// A quad turned about the middle of the window, with its corners far outside it, takes a part well inside a sheet, as
// a turning light does. The software renderer draws it as OpenGL does, at every angle and size.
TEST(Canvas, ALargeTurnedQuadDrawsInSoftwareAsWithOpenGl) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display";
    [[maybe_unused]] const IgnoreLeaks ofTheDriver{};
    // Smooth, so that taking the nearest texel or blending four differs little.
    Bitmap sheet{1408, 1988, std::vector<Rgba>(1408 * 1988)};
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x)
            sheet.pixels[y * sheet.width + x] = {
                static_cast<std::uint8_t>(x * 255 / (sheet.width - 1)),
                static_cast<std::uint8_t>(y * 255 / (sheet.height - 1)),
                static_cast<std::uint8_t>((x + y) * 255 / (sheet.width + sheet.height)), 200};
    const Size window{1200, 800};
    const auto canvasOf = [&](const char* renderer) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
        auto sdlWindow = std::make_unique<SdlWindow>(SdlWindow::Options{.size = window});
        auto canvas = std::make_unique<SdlCanvas>(*sdlWindow);
        return std::pair{std::move(sdlWindow), std::move(canvas)};
    };
    auto [softWindow, soft] = canvasOf("software");
    auto [glWindow, gl] = canvasOf("opengl");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    ASSERT_TRUE(soft->isReady() && gl->isReady());
    ASSERT_EQ(soft->keeping(), SdlCanvas::Keeping::nothing) << soft->describe();
    const auto softSheet = soft->makeTexture(sheet), glSheet = gl->makeTexture(sheet);
    const Box texels{1015, 616, 1407, 1012};

    // The window lies within the two larger ones at every angle; the edges of the smaller one cross it, where the two
    // renderers' rules for the pixels on an edge may differ. A tinted corner keeps SDL from copying a quad along the
    // axes as a rectangle.
    for (const Size size : {Size{1680, 1660}, Size{3360, 3320}, Size{840, 830}}) {
        const double edgePixels = size.width < window.width ? 2 * (size.width + size.height) : 0;
        for (const bool isTinted : {false, true}) {
            for (double degrees = 0; degrees < 360; degrees += 22.5) {
                const auto turned = [&](const std::shared_ptr<Texture>& texture) {
                    DrawList list;
                    addFrame(list, Box::at({(window.width - size.width) / 2, (window.height - size.height) / 2}, size),
                             texture, texels);
                    const double angle = degrees * std::numbers::pi / 180, middleX = window.width / 2.0,
                                 middleY = window.height / 2.0 - 30;
                    for (Vertex& corner : list.vertices) {
                        const double x = corner.x - middleX, y = corner.y - middleY;
                        corner.x = static_cast<float>(middleX + x * std::cos(angle) - y * std::sin(angle));
                        corner.y = static_cast<float>(middleY + x * std::sin(angle) + y * std::cos(angle));
                    }
                    if (isTinted) list.vertices[1].color = {255, 128, 255, 255};
                    return list;
                };
                const Bitmap expected = gl->capture(turned(glSheet)), shown = soft->capture(turned(softSheet));
                ASSERT_EQ(shown.pixels.size(), expected.pixels.size());
                int differing = 0;
                for (std::size_t i = 0; i < shown.pixels.size(); ++i)
                    differing += !isNear(shown.pixels[i], expected.pixels[i], 6);
                EXPECT_LE(differing, edgePixels + 16)
                    << "pixels of " << size.width << " by " << size.height << " turned " << degrees << " degrees"
                    << (isTinted ? ", one corner tinted" : "");
            }
        }
    }
}

// A picture of a list that fades towards the list's edge is cut where the fade begins: its opaque part, which the
// software renderer copies as a rectangle, meets the fading part without a pixel between them, wherever they lie.
TEST(Canvas, SoftwareLeavesNoSeamWhereAFadeBegins) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display";
    [[maybe_unused]] const IgnoreLeaks ofTheDriver{};
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SdlWindow window({.size = {300, 100}});
    SdlCanvas canvas(window);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    ASSERT_TRUE(canvas.isReady());
    // A white frame in a dark sheet.
    Bitmap sheet{400, 100, std::vector<Rgba>(400 * 100, black)};
    for (int y = 10; y < 90; ++y)
        for (int x = 100; x < 300; ++x) sheet.pixels[y * 400 + x] = white;
    const auto frame = canvas.makeTexture(sheet);
    for (const float left : {0.0f, 0.3f, 0.7f}) {
        for (float bend = 171; bend < 172; bend += 0.1f) {
            const float right = left + 199.4f;
            const auto u = [&](float x) { return (100 + (x - left) / (right - left) * 200) / 400; };
            DrawList list;
            list.batches.push_back({frame, everywhere, 0, 8, 0, 12});
            for (const auto& [from, to] : {std::pair{left, bend}, {bend, right}}) {
                for (const auto& [x, y] : {std::pair{from, 10.f}, {to, 10.f}, {to, 90.f}, {from, 90.f}}) {
                    const Rgba faded{255, 255, 255, static_cast<std::uint8_t>(x > bend ? 0 : 255)};
                    list.vertices.push_back({x, y, faded, u(x), y / 100});
                }
            }
            list.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
            const Bitmap shown = canvas.capture(list);
            for (int x = 1; x < 174; ++x) {
                ASSERT_GE(shown.pixels[50 * shown.width + x].red, 230)
                    << "At " << x << ", the picture from " << left << " faded from " << bend;
            }
        }
    }
}

TEST(Canvas, TwoLiveInOneProcess) {
    TestPlatform first({40, 30});
    auto second = std::make_unique<TestPlatform>(Size(20, 10));
    DrawList reds, whites;
    addQuad(reds, {0, 0, 40, 30}, white, first.canvas.makeTexture({1, 1, {red}}));
    addQuad(whites, {0, 0, 40, 30}, white, second->canvas.makeTexture({1, 1, {white}}));

    EXPECT_EQ(first.canvas.screenshot(reds).at(39, 29), red);
    EXPECT_EQ(second->canvas.screenshot(whites).at(19, 9), white);
    EXPECT_EQ(first.canvas.screenshot(reds).at(39, 29), red);
    second.reset();
    EXPECT_EQ(first.canvas.screenshot(reds).at(39, 29), red);
}

// Where the screen's usable area cannot be read, and no size is asked for, the window takes most of the design's
// shape rather than its smallest size.
TEST(Window, WithNoScreenToMeasureAndNoSizeAskedForOpensInTheDesignsShape) {
    [[maybe_unused]] const IgnoreLeaks ofTheDriver{};
    SdlWindow window({.shape = {1200, 800}, .isOffscreen = true});
    ASSERT_TRUE(window.isOpen());
    int width = 0, height = 0;
    SDL_GetWindowSize(window.handle(), &width, &height);
    EXPECT_EQ(width, 1080);
    EXPECT_EQ(height, 720);
}

// The canvas fills textures in a hidden window's context of its own, so the window is no longer the only one.
TEST(Window, ClosingItEndsTheProgramOnceAndAnotherWindowsEventsAreNotItsOwn) {
    [[maybe_unused]] const IgnoreLeaks ofTheDriver{};
    SdlWindow window({.size = {60, 60}, .isOffscreen = true});
    SdlCanvas canvas(window);
    while (window.pollEvent()) {
    }
    const auto push = [](Uint32 windowId, Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId;
        event.window.event = what;
        SDL_PushEvent(&event);
    };
    const Uint32 own = SDL_GetWindowID(window.handle());
    push(own + 1000, SDL_WINDOWEVENT_EXPOSED);
    push(own + 1000, SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(window.pollEvent());
    push(own, SDL_WINDOWEVENT_CLOSE);
    const auto event = window.pollEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(std::get<SystemEvent>(*event), SystemEvent::applicationExit);
    EXPECT_FALSE(window.pollEvent()) << "Once";
}

/// A canvas of a small window off the screen, which decodes beside the frame.
struct OffscreenCanvas : testing::Test {
    void SetUp() override { ASSERT_TRUE(canvas.isReady()); }

    /// Runs frames until `isMade`, for up to ten seconds.
    bool isMadeInTime(const std::function<bool()>& isMade) {
        using namespace std::chrono_literals;
        for (int frame = 0; frame < 10'000; ++frame, std::this_thread::sleep_for(1ms)) {
            if (isMade()) return true;
            canvas.uploadPrefetched();
        }
        return false;
    }

    // Mesa never frees some of what it allocates, and is unloaded before the leak check could know it by name.
    [[maybe_unused]] const IgnoreLeaks ofTheDriver{};
    TestPlatform system;
    SdlWindow window{{.size = {60, 60}, .isOffscreen = true}};
    SdlCanvas canvas{window};
};

TEST_F(OffscreenCanvas, APictureDecodedBesideTheFrameIsHandedOutOnlyWhole) {
    // Large enough to be uploaded in several bands: red above, white below.
    Bitmap tall{512, 600, std::vector<Rgba>(512 * 600, red)};
    std::fill(tall.pixels.begin() + 512 * 300, tall.pixels.end(), white);
    const auto file = system.folder() / "tall.png", damaged = system.folder() / "damaged.png";
    ASSERT_TRUE(savePng(tall, file));
    std::ofstream(damaged) << "no picture";

    const auto shown = [&](const std::shared_ptr<Texture>& texture) {
        DrawList list;
        addQuad(list, {0, 0, 60, 60}, white, texture);
        const Bitmap picture = canvas.capture(list);
        return std::pair(picture.at(30, 5), picture.at(30, 55));
    };

    canvas.prefetch(file);
    canvas.prefetch(damaged);
    EXPECT_TRUE(canvas.isPrefetching(file) && canvas.isPrefetching(damaged));
    ASSERT_TRUE(isMadeInTime([&] { return !canvas.isPrefetching(file) && !canvas.isPrefetching(damaged); }));
    EXPECT_EQ(shown(canvas.loadTexture(file, Canvas::Filter::none)), std::pair(red, white));
    EXPECT_FALSE(canvas.loadTexture(damaged, Canvas::Filter::none));

    canvas.prefetch(file);
    canvas.uploadPrefetched();
    EXPECT_EQ(shown(canvas.loadTexture(file, Canvas::Filter::none)), std::pair(red, white))
        << "Finished when asked for";
    EXPECT_FALSE(canvas.isPrefetching(file));

    // Asked for beside the frame, a prefetched picture is taken over, not decoded again.
    canvas.prefetch(file);
    ASSERT_TRUE(isMadeInTime([&] { return !canvas.isPrefetching(file); }));
    const auto prefetched = canvas.loadTextureBeside(file, Canvas::Filter::none);
    ASSERT_TRUE(prefetched && *prefetched);
    EXPECT_EQ(shown(*prefetched), std::pair(red, white));

    std::optional<std::shared_ptr<Texture>> gray;
    ASSERT_TRUE(
        isMadeInTime([&] { return (gray = canvas.loadTextureBeside(file, Canvas::Filter::grayscale)).has_value(); }));
    ASSERT_TRUE(*gray);
    const auto [top, bottom] = shown(*gray);
    EXPECT_PRED3(isNear, top, (Rgba{76, 76, 76}), 2);
    EXPECT_EQ(bottom, white);
    EXPECT_FALSE(canvas.loadTextureBeside(file, Canvas::Filter::grayscale)) << "Handed out once";

    const Box middle{0, 0.25, 1, 0.75};
    std::optional<std::shared_ptr<Texture>> part;
    ASSERT_TRUE(isMadeInTime(
        [&] { return (part = canvas.loadTextureBeside(file, Canvas::Filter::grayscale, middle)).has_value(); }));
    ASSERT_TRUE(*part);
    EXPECT_EQ((*part)->size(), Size(512, 300));
    EXPECT_PRED3(isNear, shown(*part).first, (Rgba{76, 76, 76}), 2);
    EXPECT_EQ(shown(*part).second, white);
}

// A picture from outside is bounded alike whether it is decoded at once or beside the frame, and the canvas without a
// window gives it the size that the decoder does, and refuses what the decoder refuses, damage behind the header too.
TEST_F(OffscreenCanvas, APictureBeyondItsBoundsIsRefusedBesideTheFrameAsAtOnce) {
    constexpr ImageBounds avatar{.mostPixels = 2048 * 2048, .longestSide = 276};
    struct Case {
        Size picture;
        ImageBounds bounds;
        std::optional<Size> kept;
        bool isDamaged = false;  ///< Cut short after its header.
    };
    const Case cases[] = {{{150, 150}, avatar, Size{150, 150}},
                          {{1000, 600}, avatar, Size{276, 166}},
                          {{2048, 2048}, avatar, Size{276, 276}},
                          {{2049, 2048}, avatar, std::nullopt},
                          {{1001, 3}, {.longestSide = 100}, Size{100, 1}},
                          {{300, 200}, {.mostPixels = 50'000}, std::nullopt},
                          {{300, 200}, {}, Size{300, 200}},
                          {{150, 150}, avatar, std::nullopt, true}};
    const auto sizeOf = [](const std::shared_ptr<Texture>& texture) {
        return texture ? std::optional(texture->size()) : std::nullopt;
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& each = cases[index];
        const auto file = system.folder() / fmt::format("{}.png", index);
        const auto width = static_cast<int>(each.picture.width), height = static_cast<int>(each.picture.height);
        ASSERT_TRUE(savePng({width, height, std::vector<Rgba>(std::size_t(width) * height, red)}, file));
        if (each.isDamaged) ASSERT_TRUE(system.files.write(file, system.files.read(file)->substr(0, 60)));
        const auto atOnce = system.canvas.decodeImage(*system.files.read(file), each.bounds);
        EXPECT_EQ(atOnce ? std::optional(Size(atOnce->width, atOnce->height)) : std::nullopt, each.kept)
            << file.filename();

        std::optional<std::shared_ptr<Texture>> beside;
        ASSERT_TRUE(isMadeInTime([&] {
            return (beside = canvas.loadTextureBeside(file, Canvas::Filter::none, Canvas::wholePicture, each.bounds))
                .has_value();
        })) << file.filename();
        EXPECT_EQ(sizeOf(*beside), each.kept) << file.filename();
        const auto headless =
            system.canvas.loadTextureBeside(file, Canvas::Filter::none, Canvas::wholePicture, each.bounds);
        EXPECT_EQ(sizeOf(headless.value_or(nullptr)), each.kept) << "without a window: " << file.filename();
    }
}

TEST(Canvas, RefusesWhatIsNoSoundImage) {
    TestPlatform system;
    const auto file = system.folder() / "image.png";
    ASSERT_TRUE(savePng({2, 1, {red, white}}, file));
    const std::string png = *system.files.read(file);
    EXPECT_EQ(system.canvas.decodeImage(png)->pixels, (std::vector{red, white}));

    std::string huge = png;
    huge[17] = 1;
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), std::string("\xff\xd8\xff\xff"), huge,
                                     png.substr(0, 20), png.substr(0, 45)}) {
        EXPECT_FALSE(system.canvas.decodeImage(bytes));
    }
    EXPECT_FALSE(system.canvas.loadTexture(system.folder() / "missing.png", Canvas::Filter::none));
    EXPECT_FALSE(system.canvas.loadTexture(system.folder(), Canvas::Filter::none));
    EXPECT_FALSE(system.canvas.makeTexture({}));
}

/// A JPEG segment: its marker, its length and what follows.
std::string jpegSegment(int marker, std::string payload) {
    const std::size_t length = payload.size() + 2;
    return std::string{'\xff', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)} +
           payload;
}

/// A frame header of one channel.
std::string jpegFrame(int marker, int width, int height) {
    const auto pair = [](int number) { return std::string{static_cast<char>(number >> 8), static_cast<char>(number)}; };
    return jpegSegment(marker, "\x08" + pair(height) + pair(width) + std::string("\x01\x01\x11\x00", 4));
}

// The decoder sizes a JPEG by its first frame header, whatever coding that names, and reads a restart marker as two
// bytes: a header that shows something smaller further on must not be what the limit is checked against.
TEST(Canvas, AJpegIsMeasuredByTheFrameHeaderThatItsDecoderReads) {
    const std::string start = "\xff\xd8";
    const std::string scan = jpegSegment(0xda, std::string("\x01\x01\x00\x00\x3f\x00", 6));
    std::string afterRestart = start + "\xff\xd0" + jpegFrame(0xc2, 16000, 16000);
    // Where the restart marker's two next bytes, read as a length, would land.
    afterRestart.resize(2 + 2 + 0xffc2, '\0');
    afterRestart += jpegFrame(0xc0, 16, 16);
    const std::pair<std::string, std::optional<Size>> cases[] = {
        {start + jpegFrame(0xc0, 640, 480), Size{640, 480}},
        {start + jpegFrame(0xc9, 640, 480), Size{640, 480}},
        {start + jpegFrame(0xc3, 640, 480), Size{640, 480}},
        {start + jpegFrame(0xc9, 16000, 16000) + scan + jpegFrame(0xc0, 16, 16), std::nullopt},
        {start + jpegFrame(0xca, 16000, 16000) + scan + jpegFrame(0xc1, 16, 16), std::nullopt},
        {afterRestart, std::nullopt},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(imageSize(cases[index].first), cases[index].second) << "case " << index;
    }
}

TEST(Fonts, DrawEveryScriptWithinTheBitmap) {
    TestPlatform system({900, 420});
    DrawList list;
    double top = 10;
    for (const auto& [font, text] : {std::pair{Font::regular, "Tiến lên miền Nam: ẴẪỖỂ Ợ ặ gjy"},
                                     {Font::medium, "Tie\u0302\u0301n le\u0302n ♠♣♦♥ ★ 1.250.000 ₫"},
                                     {Font::regular, "Khmer: ស្វាគមន៍មកកាន់ល្បែង ខ្ញុំ"},
                                     {Font::icons, "\uf013 \uf007 \uf0e0 12"}}) {
        const auto [bitmap, origin] = system.fonts.rasterise(font, 48.5, text);
        for (int x = 0; x < bitmap.width; ++x) {
            ASSERT_EQ(bitmap.at(x, 0).alpha + bitmap.at(x, bitmap.height - 1).alpha, 0) << text;
        }
        EXPECT_NEAR(bitmap.width, system.fonts.lineWidth(font, 48.5, text), 12) << text;
        addQuad(list, Box::at({20, top}, {850, system.fonts.lineHeight(font, 48.5)}), {138, 0, 55, 255});
        addQuad(list, Box::at(Vec2(20, top) - origin, {bitmap.width, bitmap.height}), white,
                system.canvas.makeTexture(bitmap));
        top += 100;
    }
    saveToGallery(system.canvas.screenshot(list), "engine/fonts");
}

TEST(Fonts, MeasureInProportionAndFallBackForKhmer) {
    TestPlatform system;
    Fonts& fonts = system.fonts;
    EXPECT_DOUBLE_EQ(fonts.lineWidth(Font::regular, 10.25, "Phỏm") * 4, fonts.lineWidth(Font::regular, 41, "Phỏm"));
    EXPECT_EQ(fonts.lineWidth(Font::regular, 32, "e\u0302\u0301"), fonts.lineWidth(Font::regular, 32, "ế"));
    EXPECT_GT(fonts.lineWidth(Font::medium, 32, "Phỏm"), fonts.lineWidth(Font::regular, 32, "Phỏm"));
    // A subscript consonant hangs under its base; boxes for missing letters would stand side by side.
    EXPECT_NEAR(fonts.lineWidth(Font::regular, 32, "ស្វ"), fonts.lineWidth(Font::regular, 32, "ស"), 1);
}

TEST(Fonts, SurviveOddTextsAndSizes) {
    TestPlatform system;
    std::string tower = "a";
    for (int mark = 0; mark < 500; ++mark) tower += "\u0301";
    for (const std::string& text : {std::string(200'000, 'W'), tower, std::string("\xff\0\x01\xe1\x9e", 5)}) {
        const Bitmap bitmap = system.fonts.rasterise(Font::regular, 20, text).bitmap;
        EXPECT_TRUE(fitsTexture(bitmap));
        EXPECT_LT(bitmap.height, 80);
    }
    for (const double size : {0.0, -4.0, 1e12, std::nan("")}) {
        EXPECT_TRUE(system.fonts.rasterise(Font::regular, size, "a").bitmap.pixels.empty());
    }
}

TEST(Fonts, MissingFilesAreReportedAndDrawNothing) {
    const TemporaryFolder empty;
    RecordingLog log;
    DesktopFonts fonts(empty.path(), log);
    EXPECT_FALSE(log.errors.empty());
    EXPECT_EQ(fonts.lineWidth(Font::regular, 32, "Xin chào"), 0);
    EXPECT_TRUE(fonts.rasterise(Font::regular, 32, "Xin chào").bitmap.pixels.empty());
}

}  // namespace
}  // namespace vemora
