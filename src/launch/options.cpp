/*
 * Turns the command line into LaunchOptions or an exit code. readOptions() first gathers the typed
 * texts in Given without judging them; apply() then sets the folders, merges the settings files
 * and lays the other options over them. This order lets a typed option win over both files.
 * Complaints travel back as texts and are written in one place, at the end of readOptions().
 */
#include "launch/options.h"

#include <fmt/format.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <charconv>

#include "platform/desktop/private_folders.h"

namespace vemora {
namespace {

constexpr int badUsage = 2;
constexpr int smallestSide = 200, largestSide = 8192;

/// The options as they were typed.
struct Given {
    // An option that was not typed stays nullopt, which differs from one typed with an empty
    // value.
    std::optional<std::string> config, server, api, geo, dataDir, size, seed;
};

template <typename T>
std::optional<T> number(std::string_view text, T low, T high) {
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text has to be the number: "80a" stops before its end and is refused, as is an
    // empty text. The limits themselves are allowed, and a value too big for T comes back as an
    // error from from_chars().
    return error == std::errc() && end == text.end() && value >= low && value <= high ? std::optional(value)
                                                                                      : std::nullopt;
}

/// Around the last separator; both empty without one.
std::pair<std::string_view, std::string_view> halves(std::string_view text, char separator) {
    // The last separator counts because an IPv6 host has colons of its own: "[::1]:7710" splits
    // into "[::1]" and "7710".
    const auto at = text.rfind(separator);
    if (at == std::string_view::npos) return {};
    return {text.substr(0, at), text.substr(at + 1)};
}

bool setServer(Config& config, std::string_view text) {
    auto [host, portText] = halves(text, ':');
    // The brackets only set the host apart from the port, so "[::1]" is kept as "::1".
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    config.host = host;
    // Zero can stand for a bad port, as the accepted range starts at 1.
    config.port = number<std::uint16_t>(portText, 1, UINT16_MAX).value_or(0);
    return !host.empty() && config.port != 0;
}

bool setWindow(std::optional<Size>& window, std::string_view text) {
    const auto [width, height] = halves(text, 'x');
    // A side that is no number or is out of range becomes 0, which the test below refuses. Without
    // an "x" both halves are empty and fail in the same way.
    window = {number(width, smallestSide, largestSide).value_or(0),
              number(height, smallestSide, largestSide).value_or(0)};
    return window->width > 0 && window->height > 0;
}

bool setUrl(std::string& url, const std::string& text) {
    // The text is stored before it is judged. A false result makes readOptions() return an exit
    // code, so a refused address goes no further.
    url = text;
    return url.starts_with("http://") || url.starts_with("https://");
}

bool setFolders(std::optional<Folders>& folders, const std::string& text) {
    std::error_code error;
    // An absolute path keeps its meaning if the working directory changes later.
    const auto root = std::filesystem::absolute(text, error);
    if (!error) makePrivateFolders(root, error);
    // The data folder stays the standard one; --data-dir moves only the other two.
    folders = {Folders::standard().data, root, root / "caches"};
    return !error;
}

/// What is wrong with the options other than --config, if anything.
std::optional<std::string> applyOptions(const Given& given, LaunchOptions& options) {
    Config& config = options.config;
    if (given.server && !setServer(config, *given.server)) return "--server needs HOST:PORT, such as 127.0.0.1:7710";
    if (given.api && !setUrl(config.apiUrl, *given.api)) return "--api needs an http or https address";
    // Applies to an address from a settings file as well, so it stands outside the test for --api.
    // A base that ends in "/api" becomes "/api/".
    if (!config.apiUrl.ends_with('/')) config.apiUrl += '/';
    if (given.geo && !setUrl(config.geoUrl, *given.geo)) return "--geo needs an http or https address";
    if (given.size && !setWindow(options.window, *given.size)) {
        return fmt::format("--size needs WxH, each from {} to {}", smallestSide, largestSide);
    }
    // The test is on the optional and not on the number, so a seed of 0 is accepted.
    if (given.seed && !(config.seed = number<std::uint64_t>(*given.seed, 0, UINT64_MAX))) {
        return "--seed needs a whole number that is not negative";
    }
    return std::nullopt;
}

/// What is wrong with the settings: those of the files first, each of which may have several mistakes.
std::vector<std::string> apply(const Given& given, LaunchOptions& options) {
    Config& config = options.config;
    // With a folder of its own, the player's standard folders are never touched.
    if (given.dataDir && !setFolders(options.folders, *given.dataDir))
        return {"cannot make the folder " + *given.dataDir};
    // Must come after setFolders(), whose result it reads.
    const DesktopFiles files(options.folders.value_or(Folders::standard()));
    // The --config file is merged second and so replaces values of config.json. The first file
    // with complaints ends the launch, with all that mergeFile() found in it.
    for (const auto& file : {std::optional((files.dataFolder() / "config.json").string()), given.config}) {
        if (!file) continue;
        if (auto complaints = config.mergeFile(files, *file); !complaints.empty()) return complaints;
    }
    if (auto complaint = applyOptions(given, options)) return {std::move(*complaint)};
    return {};
}

}  // namespace

std::variant<LaunchOptions, int> readOptions(const Program& program, int argc, const char* const* argv,
                                             std::ostream& out, std::ostream& errors) {
    CLI::App parser(program.description, program.name);
    parser.footer(program.footer);
    // An option typed twice takes its last value instead of being an error.
    parser.option_defaults()->take_last();
    parser.set_version_flag("--version", program.name + " " + ClientConfig().clientVersion);

    Given given;
    const auto option = [&](const char* name, const char* form, std::optional<std::string>& value, const char* help) {
        // The callback writes into a member of `given` during parse(), so `given` has to live at
        // least until then.
        parser
            .add_option_function<std::string>(
                name, [&value](const std::string& text) { value = text; }, help)
            ->type_name(form);
    };
    option("--config", "FILE", given.config, "JSON settings that replace those of data/config.json");
    option("--server", "HOST:PORT", given.server, "The game server");
    option("--api", "URL", given.api, "The base address of the HTTP API");
    option("--geo", "URL", given.geo, "The address of the geolocation service");
    option("--data-dir", "DIR", given.dataDir, "Where the player's settings and caches are kept");
    option("--size", "WxH", given.size, "The size of the window");
    option("--seed", "N", given.seed, "Makes the client's own chance repeat");
    bool isCheckOnly = false;
    parser.add_flag("--check", isCheckOnly,
                    "Only reads the options and the settings, and says what is wrong with them: the exit status is 0 "
                    "when nothing is, 2 otherwise. When nothing is, it names the servers that they lead to, as "
                    "lines of a setting and its value. Opens no window and connects to nothing");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& outcome) {
        // CLI11 reports --help and --version by exceptions too, with exit code 0. Its various
        // codes for real mistakes all become 2.
        return parser.exit(outcome, out, errors) == 0 ? 0 : badUsage;
    }

    LaunchOptions options;
    const std::vector<std::string> complaints = apply(given, options);
    for (const std::string& complaint : complaints) errors << program.name << ": " << complaint << '\n';
    if (!complaints.empty()) return badUsage;
    // Stands after apply(), so a check goes through the same steps as a real start, including the
    // making of the --data-dir folder.
    if (isCheckOnly) {
        // What ./play reads to start the local server where the client will look for it.
        const Config& config = options.config;
        out << fmt::format("host {}\nport {}\napiUrl {}\ngeoUrl {}\n", config.host, config.port, config.apiUrl,
                           config.geoUrl);
        return 0;
    }
    return options;
}

}  // namespace vemora
