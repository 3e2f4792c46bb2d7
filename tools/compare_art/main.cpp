// Compares two painted data folders, such as those of two compilers' builds: every picture by its decoded pixels,
// since two encoders may write the same pixels differently, and every other file by its bytes.
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// An archive of a folder beside it, whose pictures are compared there: the archive also holds the times of packing.
bool isPackedFolder(const fs::path& file) {
    return file.extension() == ".zip" && fs::is_directory(fs::path(file).replace_extension());
}

// The files of a folder, as paths relative to it, less what the build keeps there for itself.
std::set<fs::path> filesBelow(const fs::path& folder) {
    std::set<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        const fs::path relative = entry->path().lexically_relative(folder);
        if (entry->is_directory() && relative == "CMakeFiles") {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file() && relative != "cmake_install.cmake" && !isPackedFolder(entry->path())) {
            files.insert(relative);
        }
    }
    return files;
}

bool isPicture(const fs::path& file) {
    return file.extension() == ".png" || file.extension() == ".jpg";
}

Surface decoded(const fs::path& file) {
    Surface loaded{IMG_Load(file.c_str()), SDL_FreeSurface};
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

// What differs between two pictures, or nothing when their pixels are the same.
std::optional<std::string> pictureDifference(const fs::path& a, const fs::path& b) {
    const Surface first = decoded(a), second = decoded(b);
    if (!first || !second) return fmt::format("cannot be read: {}", IMG_GetError());
    if (first->w != second->w || first->h != second->h)
        return fmt::format("{}x{} beside {}x{}", first->w, first->h, second->w, second->h);
    long differing = 0;
    for (int y = 0; y < first->h; ++y) {
        const auto* rowA = static_cast<const Uint32*>(first->pixels) + y * (first->pitch / 4);
        const auto* rowB = static_cast<const Uint32*>(second->pixels) + y * (second->pitch / 4);
        for (int x = 0; x < first->w; ++x) differing += rowA[x] != rowB[x];
    }
    if (differing == 0) return std::nullopt;
    return fmt::format("{} of {} pixels differ", differing, long(first->w) * first->h);
}

std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: vemora-compare-art FOLDER FOLDER\n");
        return 2;
    }
    const fs::path a = argv[1], b = argv[2];
    std::set<fs::path> files = filesBelow(a);
    const std::set<fs::path> others = filesBelow(b);
    files.insert(others.begin(), others.end());

    int pictures = 0, faults = 0;
    for (const fs::path& file : files) {
        std::optional<std::string> fault;
        if (!fs::exists(a / file) || !fs::exists(b / file)) {
            fault = fmt::format("only in {}", fs::exists(a / file) ? a.string() : b.string());
        } else if (isPicture(file)) {
            ++pictures;
            fault = pictureDifference(a / file, b / file);
        } else if (bytes(a / file) != bytes(b / file)) {
            fault = "the bytes differ";
        }
        if (fault) {
            fmt::print("{}: {}\n", file.string(), *fault);
            ++faults;
        }
    }
    if (faults > 0) {
        fmt::print("{} of {} files differ between {} and {}\n", faults, files.size(), a.string(), b.string());
        return 1;
    }
    fmt::print("{} files the same in {} and {}, {} of them pictures compared by their pixels\n", files.size(),
               a.string(), b.string(), pictures);
}
