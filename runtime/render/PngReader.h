#pragma once
// PNG files of the common kinds read by the renderer itself: 8 bits a channel, not
// interlaced, grey, grey with alpha, RGB, RGBA or a palette (with its transparency). Under
// Wine the imaging component takes about a millisecond for even the smallest picture, and
// a desktop has a dozen; any other kind is left to it.
#include "runtime/render/PictureDecoder.h"

#include <string>

namespace render {

enum class PngResult {
    kRead,       // `out` holds the picture
    kOtherKind,  // a PNG file of a kind read elsewhere, or no PNG file
    kDamaged,    // a PNG file of a kind read here that cannot be read
    kRefused,    // its size is one `accept` refuses; nothing was decoded
};

// `bytes` is the whole file.
PngResult ReadPng(const std::string& bytes, bool (*accept)(long long width, long long height), DecodedPicture& out);

} // namespace render
