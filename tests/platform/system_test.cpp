/*
 * Runs the desktop platform layer against real system facilities: environment variables, an X
 * server with its window manager, SDL audio, an external address handler and a keyring service.
 * The window tests make an SdlWindow, then an SdlCanvas, and only then read the X window behind
 * it, because making the canvas may replace that window. What other processes do is waited for by
 * polling with a limit. Variables changed for a test are restored at its end, since the whole
 * process shares the environment.
 */
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/engine.h"
#include "engine/group.h"
#include "engine/shape.h"
#include "platform/desktop/ignore_leaks.h"
#include "platform/desktop/sdl_canvas.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/services/desktop_device.h"
#include "platform/desktop/services/keyring.h"
#include "platform/desktop/services/sdl_audio.h"
#include "platform/desktop/window_size.h"
#include "platform/loopback.h"
#include "support/gallery.h"
#include "support/test_platform.h"

namespace vemora {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope; whatever depends on the value must read it within
// that scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        // Copied before setenv, which may invalidate the pointer that getenv gave.
        if (const char* former = std::getenv(name)) former_ = former;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { former_ ? ::setenv(name_, former_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    // Empty when the variable was not set, which the destructor answers with unsetenv; a variable
    // set to an empty text is restored as such.
    std::optional<std::string> former_;
};

// Tries for about 5 s, 200 times 25 ms, and pumps SDL's events between tries. The condition is
// asked once more at the end, so it must still hold when asked twice in a row.
bool waitUntil(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 200 && !condition(); ++tries) {
        SDL_PumpEvents();
        SDL_Delay(25);
    }
    return condition();
}

/// A window mapped while the window manager is still starting may wait for it for ever.
[[nodiscard]] bool waitForTheWindowManager() {
    const auto isManaged = [] {
        Display* own = XOpenDisplay(nullptr);
        if (!own) return false;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* value = nullptr;
        // A running window manager that follows the EWMH standard keeps this property on the root
        // window. Reading one unit is enough, as only its presence counts.
        XGetWindowProperty(own, DefaultRootWindow(own), XInternAtom(own, "_NET_SUPPORTING_WM_CHECK", False), 0, 1,
                           False, AnyPropertyType, &type, &format, &count, &left, &value);
        if (value) XFree(value);
        XCloseDisplay(own);
        return count > 0;
    };
    for (int tries = 0; tries < 400 && !isManaged(); ++tries) SDL_Delay(25);
    return isManaged();
}

/// The X window of an SdlWindow, as the window manager has it.
struct X11Window {
    explicit X11Window(const SdlWindow& window) {
        SDL_SysWMinfo info;
        // SDL reads the version to learn which layout of the structure the caller was built with,
        // so it must be filled in before the call.
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window.handle(), &info)) {
            // The connection belongs to SDL: it is not closed here, and the SdlWindow must outlive
            // this object.
            display = info.info.x11.display;
            client = info.info.x11.window;
        }
    }

    Size size() const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, client, &attributes);
        return Size(attributes.width, attributes.height);
    }
    /// The client area, on the root window.
    Box box() const {
        int x = 0, y = 0;
        ::Window child = 0;
        // Once framed, the client's own position counts from the frame, so its corner at 0,0 is
        // translated to the root window.
        XTranslateCoordinates(display, client, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        return Box::at({static_cast<double>(x), static_cast<double>(y)}, size());
    }
    bool isFramed() const {
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        // A window manager that draws a frame puts the client inside a window of its own, so the
        // parent is then no longer the root.
        XQueryTree(display, client, &root, &parent, &children, &count);
        if (children) XFree(children);
        return parent != root;
    }

    Display* display = nullptr;
    ::Window client = 0;
};

TEST(Folders, FollowTheXdgConvention) {
    const ScopedVariable home("HOME", "/home/an"), data("XDG_DATA_HOME", "/data"), cache("XDG_CACHE_HOME", "relative");
    EXPECT_EQ(Folders::standard().documents, "/data/vemora");
    // The relative XDG_CACHE_HOME is ignored, as the convention demands, and the folder under HOME
    // takes its place.
    EXPECT_EQ(Folders::standard().caches, "/home/an/.cache/vemora");
}

TEST(Window, TheFirstSizeTakesMostOfTheScreenInTheDesignsShapeAndAskedForFitsWithinIt) {
    const Size shape{1200, 800}, smallest{300, 200};
    // Unasked, the window takes nine tenths of the limiting side: of 2160 that is 1944, and 1944
    // times 1.5 gives 2916. An asked size is only scaled down: 1600x900 in 1366x738 shrinks by
    // 0.82, the smaller of 0.854 and 0.82, to 1312x738. The smallest size wins even on a screen
    // too small for it, as in the last case.
    const struct {
        Size usable;
        std::optional<Size> asked;
        Size expected;
    } cases[] = {
        {{3840, 2160}, {}, {2916, 1944}},
        {{2560, 1600}, {}, {2160, 1440}},
        {{1366, 738}, {}, {996, 664}},
        {{1280, 800}, {{1200, 800}}, {1200, 800}},
        {{1366, 738}, {{1600, 900}}, {1312, 738}},
        {{250, 150}, {}, {300, 200}},
    };
    for (const auto& [usable, asked, expected] : cases) {
        EXPECT_EQ(firstWindowSize(usable, shape, asked, smallest), expected) << usable.width << "x" << usable.height;
    }
}

// On the screen of 3840 by 2160 that with_display.sh gives this test in a process of its own.
TEST(Window, OnALargeScreenOpensWithinItAndTellsTheWindowManagerItsSmallestSize) {
    if (!std::getenv("VEMORA_SCREEN")) GTEST_SKIP() << "Needs a display of its own";
    [[maybe_unused]] const IgnoreLeaks ofTheDriver{};
    const auto sizeOf = [](const SdlWindow& window) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window.handle(), &width, &height);
        return Size(width, height);
    };
    SdlWindow chosen({.title = "Vemora", .shape = {1200, 800}});
    ASSERT_TRUE(chosen.isOpen()) << chosen.failure();
    const SdlCanvas canvas(chosen);  // Which may make the window anew.
    EXPECT_EQ(sizeOf(chosen), Size(2916, 1944));

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(chosen.handle(), &info));
    XSizeHints hints{};
    long supplied = 0;
    // Reads the hints back from the X server, where the window manager finds them, and not from
    // SDL.
    ASSERT_TRUE(XGetWMNormalHints(info.info.x11.display, info.info.x11.window, &hints, &supplied));
    EXPECT_TRUE(hints.flags & PMinSize);
    EXPECT_EQ(std::pair(hints.min_width, hints.min_height), std::pair(300, 200));

    const SdlWindow asked({.title = "Vemora", .size = {5000, 3000}});
    // The ratios are 3840 / 5000 = 0.768 and 2160 / 3000 = 0.72; the smaller one scales both
    // sides, to 3600 by 2160.
    EXPECT_EQ(sizeOf(asked), Size(3600, 2160));
}

// Under the window manager that with_display.sh starts for this test: a window asked to be smaller than the smallest
// size, from outside the client as a player's tool may ask, is held at that size by the window manager.
TEST(Window, UnderAWindowManagerIsNeverMadeSmallerThanItsSmallestSize) {
    if (!std::getenv("VEMORA_WINDOW_MANAGER")) GTEST_SKIP() << "Needs a window manager on a display of its own";
    [[maybe_unused]] const IgnoreLeaks ofTheDriver{};
    ASSERT_TRUE(waitForTheWindowManager());
    SdlWindow window({.title = "Vemora", .size = {900, 600}});
    ASSERT_TRUE(window.isOpen()) << window.failure();
    const SdlCanvas canvas(window);
    const X11Window x11(window);
    Display* display = x11.display;
    const ::Window client = x11.client;
    const auto sizeOf = [&] { return x11.size(); };
    ASSERT_TRUE(waitUntil([&] { return x11.isFramed(); })) << "the window manager never took the window";
    ASSERT_TRUE(waitUntil([&] { return sizeOf() == Size(900, 600); }));

    XResizeWindow(display, client, 200, 150);
    XFlush(display);
    EXPECT_TRUE(waitUntil([&] { return sizeOf() != Size(900, 600); })) << "the window manager let the size be";
    // The first change need not be the last, so the size gets time to settle before it is
    // compared; a window let down to 200x150 would show here.
    SDL_Delay(200);
    SDL_PumpEvents();
    EXPECT_EQ(sizeOf(), Size(300, 200));
}

// Under the window manager, with panels at the top and bottom of the screen: a window asked to be larger than the
// usable area fits within it with its frame.
TEST(Window, UnderAWindowManagerFitsWithItsFrameWithinTheUsableArea) {
    if (!std::getenv("VEMORA_WINDOW_MANAGER")) GTEST_SKIP() << "Needs a window manager on a display of its own";
    [[maybe_unused]] const IgnoreLeaks ofTheDriver{};
    ASSERT_TRUE(waitForTheWindowManager());
    Display* own = XOpenDisplay(nullptr);
    ASSERT_TRUE(own);
    const int screenHeight = DisplayHeight(own, DefaultScreen(own));
    const Box usable{0, 30, static_cast<double>(DisplayWidth(own, DefaultScreen(own))), screenHeight - 48.0};
    // A panel that keeps 30 pixels at the top and 48 at the bottom from other windows.
    const ::Window panel = XCreateSimpleWindow(own, DefaultRootWindow(own), 0, 0, 10, 10, 0, 0, 0);
    const Atom dock = XInternAtom(own, "_NET_WM_WINDOW_TYPE_DOCK", False);
    // Type and strut are set before the window is mapped, so the window manager finds them when it
    // first takes the panel.
    XChangeProperty(own, panel, XInternAtom(own, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // In the order left, right, top, bottom. Properties of format 32 are passed as an array of
    // long, even where long has 64 bits.
    const long strut[4] = {0, 0, 30, 48};
    XChangeProperty(own, panel, XInternAtom(own, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    XMapWindow(own, panel);
    XFlush(own);
    // Gives the area left free by panels, as the window manager publishes it: x, y, width and
    // height of the first desktop. A missing property gives a default Box, so the comparison below
    // fails and is tried again.
    const auto workArea = [&] {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* value = nullptr;
        XGetWindowProperty(own, DefaultRootWindow(own), XInternAtom(own, "_NET_WORKAREA", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &left, &value);
        Box area;
        if (value && count == 4) {
            const auto* numbers = reinterpret_cast<const long*>(value);
            area = Box::at({static_cast<double>(numbers[0]), static_cast<double>(numbers[1])},
                           Size(static_cast<double>(numbers[2]), static_cast<double>(numbers[3])));
        }
        if (value) XFree(value);
        return area;
    };
    for (int tries = 0; tries < 200 && workArea() != usable; ++tries) SDL_Delay(25);
    ASSERT_EQ(workArea(), usable) << "the window manager kept no room for the panel";

    for (const Size asked : {Size{1200, 800}, Size{2400, 1000}}) {
        SdlWindow window({.title = "Vemora", .size = asked});
        ASSERT_TRUE(window.isOpen()) << window.failure();
        const SdlCanvas canvas(window);
        const X11Window x11(window);
        ASSERT_TRUE(waitUntil([&] { return x11.isFramed(); })) << "the window manager never took the window";
        SDL_Delay(200);
        SDL_PumpEvents();
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(window.handle(), &top, &left, &bottom, &right);
        // Without a frame the checks below would hold for the bare client too and prove nothing
        // about the frame.
        EXPECT_GT(top, 0) << "openbox frames its windows";
        const Box client = x11.box();
        const Box framed{client.left - left, client.top - top, client.right + right, client.bottom + bottom};
        const std::string where = fmt::format("asked {}x{}: the frame from {},{} to {},{}", asked.width, asked.height,
                                              framed.left, framed.top, framed.right, framed.bottom);
        EXPECT_GE(framed.top, usable.top) << where;
        EXPECT_LE(framed.bottom, usable.bottom) << where;
        EXPECT_GE(framed.left, usable.left) << where;
        EXPECT_LE(framed.right, usable.right) << where;
        EXPECT_NEAR(client.width() / client.height(), asked.width / asked.height, 0.01) << where;
        EXPECT_TRUE(framed.width() > usable.width() - 2 || framed.height() > usable.height() - 2)
            << where << ": the window takes the whole width or height";
    }
    // Closing the connection destroys the panel too, which gives its room back to the windows of
    // later tests.
    XCloseDisplay(own);
}

// Reshaped by the window manager, the window shows whole what was laid out for its first shape, the design area
// letter-boxed and the margins covered by the backdrop; what is laid out after that fills the new shape, as at a start.
TEST(Window, UnderAWindowManagerReshapedShowsTheWholeScreenOverTheBackdrop) {
    if (!std::getenv("VEMORA_WINDOW_MANAGER")) GTEST_SKIP() << "Needs a window manager on a display of its own";
    [[maybe_unused]] const IgnoreLeaks ofTheDriver{};
    ASSERT_TRUE(waitForTheWindowManager());
    TestPlatform system;
    SdlWindow window({.title = "Vemora", .size = {1200, 600}});
    ASSERT_TRUE(window.isOpen()) << window.failure();
    SdlCanvas canvas(window);
    ASSERT_TRUE(canvas.isReady());
    const X11Window x11(window);
    ASSERT_TRUE(waitUntil([&] { return x11.isFramed() && x11.size() == Size(1200, 600); }));
    const Platform headless = system.platform();
    Engine engine({window, canvas, headless.fonts, headless.audio, headless.network, headless.http, headless.files,
                   headless.secrets, headless.device, headless.clock, headless.log});

    constexpr Rgba gold{212, 175, 55, 255}, teal{0, 110, 110, 255}, red{200, 30, 30, 255};
    const auto colour = [](Rgba rgba) { return Color::rgb(rgba.red, rgba.green, rgba.blue); };
    Rect& backdrop =
        engine.backdrop().add<Rect>({.size = engine.visibleArea().size(), .at = {CX, CY}, .color = colour(gold)});
    // Keeps the backdrop as large as the visible area after each reshaping; otherwise the new
    // margins would not be covered.
    const Subscription following = engine.reshaped.connect([&] { backdrop.setSize(engine.visibleArea().size()); });
    Group& content = engine.stage().add<Group>();
    content.add<Rect>({.size = designSize, .at = {CX, CY}, .color = colour(teal)});
    const ScreenArea first = engine.screen();
    ASSERT_EQ(first.W, 1600);
    for (const double x : {first.MINX, first.MAXX - 50}) {
        engine.stage().add<Rect>(
            {.size = {50, first.H}, .at = {x, first.MINY}, .anchor = anchors::topLeft, .color = colour(red)});
    }

    const auto showAt = [&](Size pixels, std::string_view name) {
        window.resize(pixels);
        const bool isResized = waitUntil([&] {
            while (const auto event = window.pollEvent()) engine.handle(*event);
            return x11.size() == pixels && canvas.pixelSize() == pixels;
        });
        // Whatever else the window manager sends, such as an expose, before the picture is read.
        for (int frame = 0; frame < 10; ++frame) {
            SDL_Delay(20);
            while (const auto event = window.pollEvent()) engine.handle(*event);
            engine.step();
            engine.render();
        }
        const Bitmap shown = canvas.shown();
        saveToGallery(shown, name);
        // Checked only after the picture is saved, so that a failure leaves it in the gallery to
        // look at.
        EXPECT_TRUE(isResized) << name;
        return shown;
    };
    const auto count = [](const Bitmap& picture, Rgba colour) {
        return std::ranges::count_if(picture.pixels, [&](Rgba pixel) { return isNear(pixel, colour, 2); });
    };

    // The screen of 1600 by 800 laid out for 2:1, at half its size in 800 by 600, over the backdrop above and below.
    const Bitmap reshaped = showAt({800, 600}, "platform/reshaped_2x1_to_4x3");
    ASSERT_EQ(reshaped.width, 800);
    EXPECT_EQ(count(reshaped, Rgba{0, 0, 0, 255}), 0) << "nothing is black";
    // Scaled from 1600 to 800, each strip is 25 wide and 400 high, 20,000 pixels for the two. The
    // teal area takes 240,000 and the backdrop the remaining 220,000 of 480,000.
    EXPECT_EQ(count(reshaped, red), 2 * 25 * 400) << "both edges of the screen show whole";
    EXPECT_EQ(count(reshaped, teal), 600 * 400) << "the design area is whole";
    EXPECT_EQ(count(reshaped, gold), 800 * 600 - 2 * 25 * 400 - 600 * 400) << "the backdrop covers all else";
    // The engine already reports the 4:3 screen, although the content still shows in its old
    // layout.
    EXPECT_EQ(engine.screen().size(), Size(1200, 900));

    // Once the window has rested at its new shape, a scene may lay itself out for it, once.
    int settled = 0;
    const Subscription resting = engine.settled.connect([&] { ++settled; });
    for (int frame = 0; frame < 20; ++frame) engine.step();
    EXPECT_EQ(settled, 1);

    // Laid out anew, the design area fills the width, as at a start at 4:3.
    engine.layOutAnew();
    content.clear();
    content.add<Rect>({.size = designSize, .at = {CX, CY}, .color = colour(teal)});
    const Bitmap anew = showAt({800, 600}, "platform/reshaped_4x3_anew");
    EXPECT_EQ(engine.visibleArea(), engine.screen().box());
    // 1200x900 shown at 800x600 is a scale of two thirds, so the design height of 800 covers 533.3
    // rows. An edge row may be covered in part, and the tolerance of 800 pixels is one row.
    EXPECT_NEAR(static_cast<double>(count(anew, teal)), 800 * 533.3, 800);
    EXPECT_EQ(count(anew, Rgba{0, 0, 0, 255}), 0);
}

TEST(Device, TheIdIsRandomPersistentAndHealsWhenDamaged) {
    TestPlatform one, another;
    const std::string id = DesktopDevice(one.files).info().deviceId;
    EXPECT_EQ(DesktopDevice(one.files).info().deviceId, id);
    EXPECT_NE(DesktopDevice(another.files).info().deviceId, id);

    // A single byte that cannot be part of valid UTF-8. The device must make a new id of the usual
    // length instead of handing this on.
    one.files.write(one.files.documentsFolder() / "device_id", "\xff");
    EXPECT_EQ(DesktopDevice(one.files).info().deviceId.size(), id.size());
}

TEST(Device, HandsOnlyWebAndSmsAddressesToTheHandlerAndNeverToAShell) {
    TestPlatform system;
    DesktopDevice device(system.files);
    const ScopedVariable path("PATH", system.folder());
    EXPECT_FALSE(device.openUrl("https://localhost/"));

    const auto handler = system.folder() / "xdg-open";
    // Logs each argument on a line of its own, next to the script as xdg-open.log. An address
    // split into several arguments would thus show as several lines.
    system.files.write(handler, "#!/bin/sh\nprintf '%s\\n' \"$@\" >>\"$0.log\"\n");
    fs::permissions(handler, fs::perms::owner_all);
    // The handler can be found now, so each refusal here is the device's own decision: about the
    // scheme, a missing scheme or the line break.
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:1", "/bin/sh", "http://a\nb"}) {
        EXPECT_FALSE(device.openUrl(url)) << url;
    }
    // Spaces, a semicolon and a command substitution: a shell would split or expand this, and the
    // log would differ from the address.
    const std::string url = "sms:9029?body=NAP $(id); x";
    const ScopedVariable config("XDG_CONFIG_HOME", system.folder()), configs("XDG_CONFIG_DIRS", system.folder()),
        data("XDG_DATA_HOME", system.folder()), shared("XDG_DATA_DIRS", "/nowhere:" + system.folder().string());
    system.files.write(system.folder() / "mimeapps.list", "[Removed Associations]\nx-scheme-handler/sms=a.desktop;\n");
    for (const std::string& message : {url, std::string("SMS:9029")}) {
        EXPECT_FALSE(device.openUrl(message)) << "No application takes text messages";
    }
    system.files.write(system.folder() / "mimeapps.list", "[Default Applications]\nx-scheme-handler/sms=b.desktop\n");
    EXPECT_TRUE(device.openUrl(url));
    // The handler's log may come late, hence the wait. It must hold this one address alone, which
    // also shows that the refused ones did not reach the script.
    EXPECT_TRUE(eventually([&] { return system.files.read(handler.string() + ".log") == url + "\n"; }));
}

TEST(Audio, WithoutADeviceSoundsStillLoadAndBadFilesDoNot) {
    TestPlatform system;
    const ScopedVariable driver("SDL_AUDIODRIVER", "no such driver");
    SdlAudio audio;
    int sounds = 0;
    for (const auto& entry : fs::recursive_directory_iterator(system.files.dataFolder())) {
        if (entry.path().extension() != ".mp3") continue;
        const auto sound = audio.load(entry.path());
        ASSERT_TRUE(sound) << entry.path();
        sound->play(-1);
        ++sounds;
    }
    // An empty data folder would let the loop pass without having tested a sound.
    EXPECT_GT(sounds, 0);

    system.files.write(system.folder() / "bad.mp3", "<html>Not found</html>");
    EXPECT_FALSE(audio.load(system.folder() / "bad.mp3"));
    EXPECT_FALSE(audio.load(system.folder() / "missing.mp3"));
}

TEST(Keyring, ServesFromMemoryWhileTheServiceDoesNotAnswer) {
    // The system completes connections to a listening port by itself, so a client gets through but
    // then waits for a reply that does not come.
    const LoopbackPeer silentBus;
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "tcp:host=127.0.0.1,port=" + std::to_string(silentBus.port()));
    Keyring keyring("test");
    EXPECT_FALSE(keyring.get("password"));
    keyring.set("password", "mật khẩu");
    EXPECT_EQ(keyring.get("password"), "mật khẩu");
}

// Run by with_keyring.sh.
TEST(Keyring, DISABLED_KeepsValuesFromRunToRun) {
    ASSERT_TRUE(std::getenv("VEMORA_TEST_KEYRING"));
    {
        Keyring keyring("first");
        keyring.set("password", "mật khẩu");
        keyring.set("token", "abc");
    }
    // Each try makes a new Keyring, so the value must come from the service and not from the
    // memory of the one that set it.
    EXPECT_TRUE(eventually([] { return Keyring("first").get("token") == "abc"; }));
    EXPECT_FALSE(Keyring("second").get("password"));

    // An empty value removes the entry: get then gives nothing, and not an empty text. The
    // password must survive the removal.
    Keyring("first").set("token", "");
    EXPECT_TRUE(eventually([] {
        Keyring keyring("first");
        return keyring.get("password") == "mật khẩu" && !keyring.get("token");
    }));
}

}  // namespace
}  // namespace vemora
