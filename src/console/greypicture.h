// A grey page picture as it travels from the tool to the OCR helper: a binary PGM
// ("P5", width, height, 255, then one byte per pixel, rows top down). Pictures follow
// one another on a pipe with nothing between them. The renderer writes the same form.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orbivane::console {

// The most pixels a page picture may have: far beyond any page at the resolution
// pages are read at (a letter page at 200 dpi has 3.7 million), small enough that a
// picture never strains memory.
constexpr std::size_t maximumPicturePixels = std::size_t(64) << 20;

struct GreyPictureHeader
{
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t headerBytes = 0; // where the pixels start
    std::size_t pixels() const { return width * height; }
};

enum class HeaderState { complete, incomplete, invalid };

// Reads the header at the start of `bytes`. incomplete: more bytes are needed (a
// header is never longer than maximumHeaderBytes); invalid: no picture of ours, or one
// with no pixels or more than maximumPicturePixels.
HeaderState readGreyPictureHeader(std::string_view bytes, GreyPictureHeader &header);
constexpr std::size_t maximumHeaderBytes = 64;

} // namespace orbivane::console
