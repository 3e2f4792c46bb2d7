/*
 * Renders an RGBA picture by asking a paint function for the colour of each pixel, and returns it
 * as a PNG held in memory. The pixels are gathered row by row, packed with zlib in one piece, and
 * wrapped with the header and end mark as named chunks behind the PNG signature.
 */
#include <zlib.h>

#include <algorithm>
#include <cmath>

#include "server/core/web.h"

namespace vemora::server {
namespace {

using Bytes = std::vector<Bytef>;

// Big-endian, as PNG stores its integers: 256 is appended as 0, 0, 1, 0.
void appendWord(Bytes& bytes, std::uint32_t word) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<Bytef>(word >> shift));
}

void appendChunk(Bytes& file, std::string_view name, const Bytes& data) {
    appendWord(file, data.size());
    // The CRC covers the name and the data but not the length, so the start is noted after the
    // length is written.
    const std::size_t start = file.size();
    file.insert(file.end(), name.begin(), name.end());
    file.insert(file.end(), data.begin(), data.end());
    appendWord(file, crc32(0, &file[start], file.size() - start));
}

Bytes compressed(const Bytes& data) {
    uLongf size = compressBound(data.size());
    Bytes packed(size);
    compress(packed.data(), &size, data.data(), data.size());
    packed.resize(size);
    return packed;
}

}  // namespace

WebReply WebReply::png(int width, int height, const std::function<Color(double, double)>& paint) {
    Bytes header;
    appendWord(header, width);
    appendWord(header, height);
    for (const Bytef field : {8, 6, 0, 0, 0}) header.push_back(field);  // 8 bits a channel, RGBA, not interlaced

    Bytes rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            // Samples the middle of the pixel, in coordinates between 0 and 1: with a width of 4,
            // x = 0 gives 0.125.
            const Color color = paint((x + 0.5) / width, (y + 0.5) / height);
            for (const double level : {color.red, color.green, color.blue, color.alpha}) {
                rows.push_back(static_cast<Bytef>(std::lround(std::clamp(level, 0.0, 1.0) * 255)));
            }
        }
    }

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", compressed(rows));
    appendChunk(file, "IEND", {});
    return {.contentType = "image/png", .body = {file.begin(), file.end()}};
}

}  // namespace vemora::server
