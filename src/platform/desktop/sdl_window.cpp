/*
 * Opens one SDL window and turns SDL's event queue into the program's own events. The constructor
 * picks a first size from the usable area, creates the window and fits it again once its frame is
 * known; a failure leaves no window but a reason. pollEvent() draws from the queue until
 * translate() yields an event, with keys, window changes and fingers handled by free functions and
 * the mouse by mouse(), which remembers whether the button is down. Pointer positions leave here
 * in pixels, whereas SDL's window sizes, mouse positions and text input rectangle are in points.
 */
#include "platform/desktop/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string_view>

#include "platform/desktop/window_size.h"

namespace vemora {
namespace {

constexpr Size smallest{300, 200};

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

// Searched in order, and the first entry that fits wins. The letters count only with Control held,
// so a plain c makes no key event.
constexpr KeyBinding keyBindings[] = {
    {SDLK_ESCAPE, Key::back},   {SDLK_AC_BACK, Key::back},
    {SDLK_RETURN, Key::enter},  {SDLK_KP_ENTER, Key::enter},
    {SDLK_TAB, Key::tab},       {SDLK_BACKSPACE, Key::backspace},
    {SDLK_DELETE, Key::erase},  {SDLK_LEFT, Key::left},
    {SDLK_RIGHT, Key::right},   {SDLK_UP, Key::up},
    {SDLK_DOWN, Key::down},     {SDLK_HOME, Key::home},
    {SDLK_END, Key::end},       {SDLK_c, Key::copy, true},
    {SDLK_x, Key::cut, true},   {SDLK_a, Key::selectAll, true},
    {SDLK_v, Key::paste, true},
};

std::optional<Event> keyEvent(const SDL_KeyboardEvent& event) {
    const bool control = event.keysym.mod & KMOD_CTRL;
    for (const auto& binding : keyBindings) {
        if (binding.code != event.keysym.sym || (binding.needsControl && !control)) continue;
        return KeyEvent{binding.key, event.state == SDL_PRESSED, (event.keysym.mod & KMOD_SHIFT) != 0};
    }
    return std::nullopt;
}

std::optional<Event> windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        // SIZE_CHANGED also follows a change made through SDL_SetWindowSize, so resize() leads to
        // a redraw as well.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return RedrawEvent{};
        case SDL_WINDOWEVENT_MINIMIZED: return SystemEvent::applicationSuspend;
        case SDL_WINDOWEVENT_RESTORED: return SystemEvent::applicationOpen;
        case SDL_WINDOWEVENT_CLOSE: return SystemEvent::applicationExit;
        default: return std::nullopt;
    }
}

Event fingerEvent(TouchPhase phase, const SDL_TouchFingerEvent& event, Size pixels) {
    // The low 24 bits plus one: finger 0 becomes 1, and the id stays between 1 and 16777216.
    const int id = 1 + static_cast<int>(event.fingerId & 0xffffff);  // 0 is the mouse.
    // SDL gives a finger's place as a fraction of the window: 0.5 across 800 pixels is 400.
    return PointerEvent{phase, {event.x * pixels.width, event.y * pixels.height}, id};
}

// Takes over a string that SDL allocated and frees it after the copy is made. Null gives an empty
// string.
std::string takeText(char* text) {
    const std::unique_ptr<char, void (*)(void*)> owner(text, SDL_free);
    return text ? text : "";
}

/// Without a display SDL falls back on drivers that show nothing. That is a failure unless the user chose one.
bool isBlindFallback() {
    // Needs the video subsystem to be running: before that SDL names no driver, and a string_view
    // cannot be made from null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint reads the environment too, so a driver named there counts as chosen, as does the
    // one that the constructor sets for an offscreen window.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// The first display's area less its panels; where that cannot be read, room for the size asked for or, with none,
/// for the design's shape itself, so that the window never opens at its smallest for want of a reading.
SDL_Rect usableArea(const SdlWindow::Options& options) {
    SDL_Rect area{0, 0, 0, 0};
    if (options.isOffscreen || SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) {
        const Size room = options.size == Size() ? options.shape : options.size;
        return {0, 0, static_cast<int>(room.width), static_cast<int>(room.height)};
    }
    return area;
}

/// The window manager's frame round the client area, once it has framed the window; none without a window manager.
struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;

    // What the frame adds to the client area: 1 left, 1 right, 30 above and 1 below make 2 by 31.
    Size size() const { return {static_cast<double>(left + right), static_cast<double>(top + bottom)}; }
};

Frame frameOf(SDL_Window* window) {
    // Lets SDL take in what the window manager has answered so far, which the border sizes depend
    // on.
    SDL_PumpEvents();
    Frame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
    return frame;
}

}  // namespace

SdlWindow::SdlWindow(const Options& options) {
    if (options.isOffscreen) {
        // The driver is chosen while the subsystem starts, so this must come before
        // SDL_InitSubSystem. The override priority beats an environment variable that names
        // another driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise a touch would arrive twice, as a finger and as a mouse press made up from it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window into focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A composition too long for the plain event's fixed buffer then comes whole, as
    // SDL_TEXTEDITING_EXT, whose text translate() has to free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Closing the window ends the program, whatever other windows there are, and only once.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");

    hasVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!hasVideo_ || isBlindFallback()) {
        // hasVideo_ stays true when only the display is missing, so the destructor still shuts the
        // subsystem down.
        failure_ = hasVideo_ ? "no display was found" : SDL_GetError();
        return;
    }
    isOffscreen_ = options.isOffscreen;
    const SDL_Rect usable = usableArea(options);
    placing_ = {.usable = Box::at({static_cast<double>(usable.x), static_cast<double>(usable.y)},
                                  {static_cast<double>(usable.w), static_cast<double>(usable.h)}),
                .shape = options.shape,
                .asked = options.size == Size() ? std::nullopt : std::optional(options.size)};
    // No frame is known yet, so the whole usable area is the room; holdItsPlace() chooses again.
    const Size size = firstSize({});
    const auto width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    window_ = {
        SDL_CreateWindow(options.title.c_str(), usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2,
                         width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        SDL_DestroyWindow};
    if (!window_) {
        failure_ = SDL_GetError();
        return;
    }
    holdItsPlace();
    // SDL itself may turn text input on with video; here it is wanted only between
    // startTextInput() and stopTextInput().
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    // The window must go while video is still up; left to the member's own destruction, it would
    // outlast the subsystem.
    window_.reset();
    if (hasVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size SdlWindow::firstSize(Size frame) const {
    // A usable area of 1920 by 1040 less a frame of 2 by 31 leaves 1918 by 1009.
    const Size room{placing_.usable.width() - frame.width, placing_.usable.height() - frame.height};
    return firstWindowSize(room, placing_.shape, placing_.asked, isOffscreen_ ? Size{1, 1} : smallest);
}

void SdlWindow::holdItsPlace() {
    if (isOffscreen_) return;
    SDL_SetWindowMinimumSize(handle(), static_cast<int>(smallest.width), static_cast<int>(smallest.height));
    // The frame is known only once the window manager has framed the window; the client area and the frame then go
    // within the usable area together, centred in it.
    const Frame frame = frameOf(handle());
    // Without a frame there is nothing to make room for, and size and place stay as they are.
    if (frame.size() == Size()) return;
    const Size size = firstSize(frame.size());
    const Box& usable = placing_.usable;
    // The position is the client area's, so the frame's left and top edges are added. With 1040
    // usable from 0, a frame of 30 above and 1 below and a client height of 800, y is 30 + 209 / 2
    // = 134.5, cut to 134.
    const double x = usable.left + frame.left + (usable.width() - frame.size().width - size.width) / 2;
    const double y = usable.top + frame.top + (usable.height() - frame.size().height - size.height) / 2;
    SDL_SetWindowSize(handle(), static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_SetWindowPosition(handle(), static_cast<int>(x), static_cast<int>(y));
    SDL_PumpEvents();
}

void SdlWindow::setIcon(const std::filesystem::path& file) {
    const Owned<SDL_Surface> icon(IMG_Load(file.c_str()), SDL_FreeSurface);
    // SDL makes its own copy of the icon, so the surface can be freed on return.
    if (icon) SDL_SetWindowIcon(handle(), icon.get());
}

void SdlWindow::waitForEvent(int milliseconds) {
    // With a null event SDL leaves what came in the queue, for pollEvent() to fetch.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void SdlWindow::resize(Size size) {
    SDL_SetWindowSize(handle(), static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_PumpEvents();
}

std::optional<Event> SdlWindow::pollEvent() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events without a translation are dropped and the loop goes on, so nullopt means that the
        // queue has run empty.
        if (auto translated = translate(event)) return translated;
    }
    return std::nullopt;
}

std::optional<Event> SdlWindow::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return SystemEvent::applicationExit;
        case SDL_WINDOWEVENT:
            // The canvas may keep a hidden window of its own.
            if (event.window.windowID != SDL_GetWindowID(handle())) return std::nullopt;
            return windowEvent(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended,
                         {event.button.x, event.button.y});
        case SDL_MOUSEMOTION: return mouse(TouchPhase::moved, {event.motion.x, event.motion.y});
        case SDL_MOUSEWHEEL:
            // SDL counts a turn away from the user as positive, and the event carries it as
            // negative.
            return WheelEvent{Vec2(event.wheel.mouseX, event.wheel.mouseY) * pixelsPerPoint(),
                              {event.wheel.preciseX, -event.wheel.preciseY}};
        case SDL_FINGERDOWN: return fingerEvent(TouchPhase::began, event.tfinger, pixelSize());
        case SDL_FINGERMOTION: return fingerEvent(TouchPhase::moved, event.tfinger, pixelSize());
        case SDL_FINGERUP: return fingerEvent(TouchPhase::ended, event.tfinger, pixelSize());
        case SDL_KEYDOWN:
        case SDL_KEYUP: return keyEvent(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_TEXTEDITING: return TextEvent{event.edit.text, true};
        case SDL_TEXTEDITING_EXT: return TextEvent{takeText(event.editExt.text), true};
        default: return std::nullopt;
    }
}

std::optional<Event> SdlWindow::mouse(TouchPhase phase, Vec2 point) {
    // Moves and releases count only after a press, so hovering makes no events, nor does a release
    // whose press was not seen here.
    if (phase != TouchPhase::began && !isMouseDown_) return std::nullopt;
    isMouseDown_ = phase != TouchPhase::ended;
    return PointerEvent{phase, point * pixelsPerPoint()};
}

Size SdlWindow::pixelSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(handle(), &width, &height);
    return {width, height};
}

double SdlWindow::pixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(handle(), &points, nullptr);
    // A window 1000 points wide with 2000 pixels gives 2. A width of zero gives 1 and spares the
    // division.
    return points > 0 ? pixelSize().width / points : 1;
}

void SdlWindow::startTextInput(const Box& fieldPixels) {
    SDL_StartTextInput();
    placeCandidates(fieldPixels);
}

void SdlWindow::placeCandidates(const Box& fieldPixels) {
    // A field partly outside the window counts with its visible part; one wholly outside leaves
    // the last rectangle in force.
    const Box field = fieldPixels.intersection(Box::at({}, pixelSize()));
    const auto points = [scale = pixelsPerPoint()](double pixels) { return static_cast<int>(pixels / scale); };
    if (field.isEmpty()) return;
    const SDL_Rect place{points(field.left), points(field.top), points(field.width()), points(field.height())};
    SDL_SetTextInputRect(&place);
}

void SdlWindow::stopTextInput() {
    SDL_StopTextInput();
}

std::string SdlWindow::clipboard() {
    return takeText(SDL_GetClipboardText());
}

void SdlWindow::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace vemora
