#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vemora::art {

class Canvas;

/// Called later, on any thread: capture by value.
using Painting = std::function<void(Canvas&)>;

struct Picture {
    std::string name;
    int width = 0, height = 0;
    Painting painting;
    /// A sheet keeps of a frame only its visible pixels and one clear pixel round them, and the descriptor says where
    /// they lie in the frame; drawn, it is the same as the whole frame. A `trimmed` frame keeps no clear pixel, and a
    /// `whole` one keeps every pixel.
    bool trimmed = false;
    bool whole = false;
    /// A loose image that is too large or too soft to be worth an "@2x" file.
    bool plainOnly = false;
};

class Sheet {
public:
    /// The result is valid until the next frame is added.
    Picture& add(std::string name, int width, int height, Painting painting);
    /// In frame-number order: by the bytes of their names.
    [[nodiscard]] std::vector<Picture> frames() const;

private:
    std::vector<Picture> frames_;
};

/// Everything that is to be made. Paths are relative to the data folder.
class Catalogue {
public:
    /// Writes one file at the full path given, or throws.
    using Writer = std::function<void(const std::string& path)>;

    explicit Catalogue(std::string payTablesFile) : payTablesFile_(std::move(payTablesFile)) {}

    /// The sheet with this texture path less its ".png", such as "img_v3/button_sheet"; made on first use.
    Sheet& sheet(const std::string& path) { return sheets_[path]; }
    /// A loose image under the image folder; its name ends in ".png" or ".jpg".
    Picture& image(const std::string& name, int width, int height, Painting painting);
    /// A loose image anywhere in the data folder.
    Picture& imageAt(const std::string& path, int width, int height, Painting painting);
    /// A file that is not a picture.
    void file(const std::string& path, Writer writer) { files_[path] = std::move(writer); }

    [[nodiscard]] const std::string& payTablesFile() const { return payTablesFile_; }
    [[nodiscard]] const std::map<std::string, Sheet>& sheets() const { return sheets_; }
    [[nodiscard]] const std::map<std::string, Picture>& images() const { return images_; }
    [[nodiscard]] const std::map<std::string, Writer>& files() const { return files_; }

private:
    std::string payTablesFile_;
    std::map<std::string, Sheet> sheets_;
    std::map<std::string, Picture> images_;
    std::map<std::string, Writer> files_;
};

}  // namespace vemora::art
