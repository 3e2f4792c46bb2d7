/*
 * Loads files from beneath DATA_DIR as values a test can compare: raw bytes, a parsed Value, or
 * RGBA pixels kept in a string. A file that cannot be opened gives an empty result and no failure
 * of its own, so the test has to check the content or size.
 */
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/value.h"

/// Reads back what the painter wrote. Paths are relative to the data folder.
namespace vemora::painted {

inline std::string bytes(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(DATA_DIR "/" + path, std::ios::binary).rdbuf();
    return content.str();
}

inline Value descriptor(const std::string& sheet) {
    return Value::parse(bytes(sheet + ".json")).value_or(Value());
}

inline int number(const Value& value) {
    return static_cast<int>(value.toInteger().value_or(0));
}

struct Png {
    explicit Png(const std::string& path) {
        png_image image{.version = PNG_IMAGE_VERSION};
        if (!png_image_begin_read_from_file(&image, (DATA_DIR "/" + path).c_str())) return;
        // The format comes first because PNG_IMAGE_SIZE takes the 4 bytes per pixel from it.
        image.format = PNG_FORMAT_RGBA;
        width = static_cast<int>(image.width);
        height = static_cast<int>(image.height);
        rgba.resize(PNG_IMAGE_SIZE(image));
        EXPECT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) << path;
    }

    /// The bytes of a rectangle, row after row.
    std::string cut(int x, int y, int columns, int rows) const {
        std::string part;
        // With a width of 10, a cut at x 2, y 3 starts at 4 * (3 * 10 + 2) = 128. The rectangle
        // must stay inside the picture, as too long a row would run on into the next.
        for (int row = y; row < y + rows; ++row) part.append(rgba, 4 * (row * width + x), 4 * columns);
        return part;
    }

    int width = 0, height = 0;
    std::string rgba;
};

/// The words of a list, with "a{1..3}" and "a{x,y}" written out as a shell would.
inline std::vector<std::string> expand(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream words(list);
    for (std::string word; words >> word;) {
        const auto open = word.find('{'), close = word.find('}');
        if (open == std::string::npos) {
            names.push_back(word);
            continue;
        }
        // Writes out the first brace pair and leaves the rest to the recursive call:
        // "a{1..2}{x,y}" becomes "a1{x,y} a2{x,y} ", then a1x, a1y, a2x, a2y.
        std::string variants;
        const auto add = [&](const std::string& part) {
            variants += word.substr(0, open) + part + word.substr(close + 1) + ' ';
        };
        const std::string inside = word.substr(open + 1, close - open - 1);
        if (const auto dots = inside.find(".."); dots != std::string::npos) {
            // For "1..3" the first stoi stops at the dots and gives 1.
            for (int n = std::stoi(inside); n <= std::stoi(inside.substr(dots + 2)); ++n) add(std::to_string(n));
        } else {
            std::istringstream parts(inside);
            for (std::string part; std::getline(parts, part, ',');) add(part);
        }
        for (auto& name : expand(variants)) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace vemora::painted
