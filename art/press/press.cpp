/*
 * Runs the whole production: selects the wanted entries of a catalogue, paints them, then writes
 * the data files and the gallery if folders for them are given. Each stage builds a list of jobs,
 * shares it among threads and waits for them before the next stage begins, so the writers read
 * only finished pixels.
 */
#include "art/press/press.h"

#include "art/brush/canvas.h"
#include "art/press/atlas.h"
#include "art/press/image_file.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace vemora::art {
namespace {

namespace fs = std::filesystem;
using Jobs = std::vector<std::function<void()>>;

void runAll(const Jobs& jobs) {
    std::atomic<std::size_t> next = 0;
    // Declared after the counter, so destroyed before it: when a get() below throws, the futures
    // left over still wait for their threads, which use the counter and the jobs.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            // Taking the old value and adding one is a single atomic step, so no two workers run
            // the same job. A job that throws ends its worker, and get() passes the exception on.
            for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
        });
    for (auto& worker : workers) worker.get();
}

void paint(Print& print) {
    const int scale = print.picture.plainOnly ? 1 : 2;
    print.pixels = Bitmap(print.picture.width * scale, print.picture.height * scale);
    // The canvas is told the scale, so a painting uses plain units at either size.
    Canvas canvas(print.pixels, scale);
    print.picture.painting(canvas);
}

void writeImage(const Print& image, const fs::path& path) {
    if (image.picture.plainOnly) return save(image.pixels, path);
    save(image.pixels.halved(), path);
    save(image.pixels, path.parent_path() / (path.stem().string() + "@2x" + path.extension().string()));
}

/// One run of the press: first every picture is painted, then every file is written.
class Edition {
public:
    // Keeps a reference to the options, which must outlive this object.
    Edition(const Catalogue& catalogue, const PressOptions& options) : options_(options) {
        for (const auto& [path, sheet] : catalogue.sheets())
            if (wanted(path))
                for (const Picture& frame : sheet.frames()) sheets_[path].push_back({frame, Bitmap()});
        for (const auto& [path, image] : catalogue.images()) {
            if (!wanted(path)) continue;
            // Stays in step with images_: writeData() finds a picture's path by the same index.
            imagePaths_.push_back(path);
            images_.push_back({image, Bitmap()});
        }
        for (const auto& [path, writer] : catalogue.files())
            if (wanted(path)) files_[path] = writer;
    }

    void paintPictures() {
        Jobs jobs;
        for (Print& image : images_) jobs.push_back([&] { paint(image); });
        for (auto& [path, frames] : sheets_)
            for (Print& frame : frames) jobs.push_back([&] { paint(frame); });
        runAll(jobs);
    }

    void writeData(const fs::path& folder) const {
        Jobs jobs;
        for (const auto& sheet : sheets_) jobs.push_back([&] { writeAtlas(sheet.second, folder / sheet.first); });
        // The index is captured by value, as the loop variable changes before the job runs.
        for (std::size_t i = 0; i < images_.size(); ++i)
            jobs.push_back([&, i] { writeImage(images_[i], folder / imagePaths_[i]); });
        for (const auto& file : files_) {
            fs::create_directories((folder / file.first).parent_path());
            jobs.push_back([&] { file.second(folder / file.first); });
        }
        runAll(jobs);
    }

    void writeGallery(const fs::path& folder) const {
        constexpr std::size_t imagesPerPage = 40;
        Jobs jobs;
        for (const auto& sheet : sheets_)
            jobs.push_back(
                [&] { writeContactSheet(sheet.second, folder / fs::path(sheet.first + ".png").filename()); });
        // With 85 images this gives pages of 40, 40 and 5, named images_1.png to images_3.png.
        for (std::size_t first = 0; first < images_.size(); first += imagesPerPage)
            jobs.push_back([&, first] {
                writeContactSheet(std::span(images_).subspan(first, std::min(imagesPerPage, images_.size() - first)),
                                  folder / ("images_" + std::to_string(first / imagesPerPage + 1) + ".png"));
            });
        runAll(jobs);
    }

private:
    // An empty options_.only is found in each path, so it selects everything.
    [[nodiscard]] bool wanted(const std::string& path) const { return path.find(options_.only) != std::string::npos; }

    const PressOptions& options_;
    std::map<std::string, std::vector<Print>> sheets_;
    std::vector<Print> images_;
    std::vector<std::string> imagePaths_;
    std::map<std::string, Catalogue::Writer> files_;
};

}  // namespace

void print(const Catalogue& catalogue, const PressOptions& options) {
    Edition edition(catalogue, options);
    edition.paintPictures();
    if (!options.output.empty()) edition.writeData(options.output);
    if (!options.gallery.empty()) edition.writeGallery(options.gallery);
}

}  // namespace vemora::art
