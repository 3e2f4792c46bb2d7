/*
 * Turns one line of text into a call on the driver and the result into a JSON-like object. The
 * line's first word picks an entry from a table, and the rest is handed to that entry's function
 * both as raw text and as parsed numbers. The dispatcher checks the count of numbers before the
 * call, so the functions index them without checks of their own. Refusals come back as `ok: false`
 * with an `error`. The same table feeds the help text, so a new command needs only its function
 * and its entry.
 */
#include "drive/commands.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive/driver.h"
#include "platform/desktop/image_codec.h"

namespace vemora {
namespace {

// Bounds each number in either direction, which also keeps the frame count worked out from a time
// well within 64 bits.
constexpr double largestNumber = 1e8;  // More than a day of milliseconds.

// What follows the command's name, in two forms. `text` is a view into the caller's line, so it
// must not outlive the command.
struct Arguments {
    std::string_view text;
    std::vector<double> numbers;

    // Reads `numbers[first]` and `numbers[first + 1]` unchecked; a command that calls this must
    // declare a `numberCount` that covers both. A drag reads points 0 and 2, hence its count of 4.
    Vec2 point(std::size_t first) const { return {numbers[first], numbers[first + 1]}; }
};

Value done() {
    return Value::object({{"ok", true}});
}

Value failed(std::string_view error) {
    return Value::object({{"ok", false}, {"error", error}});
}

Value step(Driver& driver, const Arguments& arguments) {
    // Zero passes and runs no frame at all.
    if (arguments.numbers[0] < 0) return failed("time runs only forwards");
    driver.step(arguments.numbers[0]);
    return done();
}

Value tap(Driver& driver, const Arguments& arguments) {
    driver.tap(arguments.point(0));
    return done();
}

Value tapText(Driver& driver, const Arguments& arguments) {
    return driver.tapText(arguments.text) ? done() : failed("no such text is on show");
}

Value tapImage(Driver& driver, const Arguments& arguments) {
    return driver.tapImage(arguments.text) ? done() : failed("no such image is on show");
}

Value drag(Driver& driver, const Arguments& arguments) {
    driver.drag(arguments.point(0), arguments.point(2));
    return done();
}

Value type(Driver& driver, const Arguments& arguments) {
    driver.type(arguments.text);
    return done();
}

Value key(Driver& driver, const Arguments& arguments) {
    constexpr std::pair<std::string_view, Key> keys[] = {
        {"back", Key::back}, {"return", Key::enter}, {"tab", Key::tab}, {"backspace", Key::backspace}};
    for (const auto& [name, code] : keys) {
        // The match is exact, so a different case or a trailing space ends in "unknown key".
        if (name != arguments.text) continue;
        driver.key(code);
        return done();
    }
    return failed("unknown key");
}

Value tree(Driver& driver, const Arguments&) {
    // Keeps one decimal: 12.34 becomes 12.3.
    const auto rounded = [](double units) { return std::round(units * 10) / 10; };
    Value nodes = Value::array();
    for (const Sight& sight : driver.tree()) {
        // Describes `shown`, not `box`: a half-clipped image reports the centre of its visible
        // half, the same point that a tap by name aims at.
        nodes.push(Value::object({{sight.kind == Sight::Kind::text ? "text" : "image", sight.name},
                                  {"x", rounded(sight.shown.centre().x)},
                                  {"y", rounded(sight.shown.centre().y)},
                                  {"w", rounded(sight.shown.width())},
                                  {"h", rounded(sight.shown.height())}}));
    }
    return done().set("scene", driver.scene()).set("overlay", driver.overlay()).set("nodes", std::move(nodes));
}

/// Binary PPM: a header, then red, green and blue bytes, row by row; what a script reads without a decoder.
bool savePpm(const Bitmap& bitmap, const std::filesystem::path& file) {
    // Binary mode matters, since a translated line ending would corrupt both the header and the
    // pixels.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << fmt::format("P6\n{} {}\n255\n", bitmap.width, bitmap.height);
    for (const Rgba& pixel : bitmap.pixels) {
        // Alpha is dropped, as the format has three channels only.
        const char channels[]{static_cast<char>(pixel.red), static_cast<char>(pixel.green),
                              static_cast<char>(pixel.blue)};
        stream.write(channels, 3);
    }
    // A file that could not be opened leaves the stream failed and the writes above without
    // effect, so one test here covers that case too.
    return static_cast<bool>(stream);
}

Value shot(Driver& driver, const Arguments& arguments) {
    const std::filesystem::path file(arguments.text);
    // The extension is compared with its case, so only ".ppm" selects the PPM; any other name is
    // saved as a PNG.
    const bool isSaved =
        file.extension() == ".ppm" ? savePpm(driver.screenshot(), file) : savePng(driver.screenshot(), file);
    return isSaved ? done() : failed("cannot save the picture");
}

Value stats(Driver& driver, const Arguments&) {
    // The names bind by position and must keep the order of the fields in `Driver::Stats`.
    const auto [nodes, tweens, timers, listeners, drawCalls] = driver.stats();
    return Value::object({{"ok", true},
                          {"nodes", nodes},
                          {"tweens", tweens},
                          {"timers", timers},
                          {"listeners", listeners},
                          {"drawCalls", drawCalls}});
}

// One entry of the language. The first word of `usage` is also the name that a line is matched
// against, so rewording it renames the command. A `numberCount` of 0 means that numbers are not
// checked, and `run` must then not index them.
struct Command {
    std::string_view usage;
    std::string_view meaning;
    Value (*run)(Driver&, const Arguments&);
    std::size_t numberCount = 0;
};

constexpr Command commands[] = {
    {"step MS", "runs frames", step, 1},
    {"tap X Y", "taps a point, in design units", tap, 2},
    {"tap-text TEXT", "taps the topmost visible text that is exactly this", tapText},
    {"tap-image NAME", "taps the topmost visible image of this frame or file name", tapImage},
    {"drag X1 Y1 X2 Y2", "drags, rests and lets go", drag, 4},
    {"type TEXT", "types into the field that has the keyboard", type},
    {"key back|return|tab|backspace", "presses and releases a key", key},
    {"tree", "lists the visible texts and images; x and y are their centres", tree},
    {"shot FILE", "saves the screen as a PNG, or as a binary PPM where FILE ends in .ppm", shot},
    {"stats", "counts nodes, tweens, timers, listeners and draw calls", stats},
    {"quit", "closes the client", [](Driver&, const Arguments&) { return done(); }},
};

// Without a space, `find` gives `npos` and the whole line is the word.
std::string_view firstWord(std::string_view line) {
    return line.substr(0, line.find(' '));
}

/// Empty unless the whole text is numbers of a sane size.
std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    std::istringstream words{std::string(text)};
    // One bad word discards them all: "10 x" gives an empty list, not one number, so "tap 10 x" is
    // answered with the usage.
    for (std::string word; words >> word;) {
        const auto number = Value(word).toNumber();
        if (!number || std::abs(*number) > largestNumber) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

Value runCommand(Driver& driver, std::string_view line) {
    const std::string_view name = firstWord(line);
    // Skips the name and a single space; further spaces belong to the text. For "tap-text OK now"
    // the rest starts at 9 and is "OK now". For "tree" the `min` holds the start at 4, the end of
    // the line, where 5 would make `substr` throw.
    const std::string_view rest = line.substr(std::min(line.size(), name.size() + 1));
    for (const Command& command : commands) {
        if (firstWord(command.usage) != name) continue;
        // Numbers are parsed for every command, and text commands simply ignore them.
        const Arguments arguments{rest, parseNumbers(rest)};
        if (command.numberCount > 0 && arguments.numbers.size() != command.numberCount) {
            return failed(fmt::format("usage: {}", command.usage));
        }
        return command.run(driver, arguments);
    }
    return failed("unknown command");
}

std::string commandHelp() {
    std::string help;
    // The longest usage, that of `key`, has 29 characters, so a width of 31 leaves two spaces
    // before its meaning. A longer usage needs a wider column.
    for (const Command& command : commands) help += fmt::format("  {:<31}{}\n", command.usage, command.meaning);
    return help;
}

}  // namespace vemora
