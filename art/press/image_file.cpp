/*
 * Saves a bitmap as PNG or JPEG, one row at a time. Both writers pass each row through the same
 * step, which undoes the premultiplied alpha, into a single reused buffer. The entry point chooses
 * the writer, owns the open file and reports a failure to open or flush it.
 */
#include "art/press/image_file.h"

#include <jpeglib.h>
#include <png.h>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace vemora::art {
namespace {

constexpr int jpegQuality = 93;

/// One row as RGBA bytes with the alpha no longer multiplied in.
void straighten(const std::uint32_t* pixels, std::vector<unsigned char>& bytes) {
    for (unsigned char *out = bytes.data(), *end = out + bytes.size(); out != end; out += 4, ++pixels) {
        const std::uint32_t alpha = *pixels >> 24;
        // This is 255 / alpha in 16.16 fixed point. Alpha 128 gives 130560, which turns a stored
        // 64 into 127. Alpha 0 would divide by zero, so it takes a gain of 1. No colour exceeds
        // its alpha in premultiplied pixels, so the product stays within 0xff0000 and fits 32
        // bits.
        const std::uint32_t gain = alpha == 0 || alpha == 255 ? 0x10000 : 0xff0000 / alpha;
        out[0] = ((*pixels >> 16 & 255) * gain) >> 16;
        out[1] = ((*pixels >> 8 & 255) * gain) >> 16;
        out[2] = ((*pixels & 255) * gain) >> 16;
        out[3] = alpha;
    }
}

// Left without handlers, both libraries end the program with a message when they fail, which suits a build tool.
void writePng(const Bitmap& bitmap, std::FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    // The fastest level and one fixed filter trade file size for speed.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, bitmap.width(), bitmap.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    std::vector<unsigned char> bytes(4 * bitmap.width());
    for (int y = 0; y < bitmap.height(); ++y) {
        straighten(bitmap.row(y), bytes);
        png_write_row(png, bytes.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

void writeJpeg(const Bitmap& bitmap, std::FILE* file) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = bitmap.width();
    jpeg.image_height = bitmap.height();
    jpeg.input_components = 4;
    // The fourth byte is skipped, so alpha is lost and fully clear pixels come out black.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // Reads in_color_space, so that is set before; it also resets quality and sampling, so those
    // come after.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, jpegQuality, TRUE);
    // Full colour resolution: gold on red smears without it.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<unsigned char> bytes(4 * bitmap.width());
    for (int y = 0; y < bitmap.height(); ++y) {
        straighten(bitmap.row(y), bytes);
        JSAMPROW row = bytes.data();
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
}

}  // namespace

void save(const Bitmap& bitmap, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    const Owned<std::FILE, std::fclose> file(std::fopen(path.c_str(), "wb"));
    if (file) (path.extension() == ".jpg" ? writeJpeg : writePng)(bitmap, file.get());
    // Flushed here because fclose runs in a destructor, where its result is lost.
    if (!file || std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vemora::art
