#pragma once
// Picture files decoded straight into premultiplied 32-bit pixels, the form in which every
// later step reads them: PNG files of the common kinds by the renderer's own reader, the
// others by the system's imaging component. (GDI+'s own reading keeps a file's format and
// converts it again at each use, which under Wine costs more than the decoding.) Each
// file is read once. COM is started on the calling thread while a decoder lives, when it
// was not.
#include <cstdint>
#include <string>
#include <vector>

struct IWICImagingFactory;

namespace render {

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB premultiplied, row by row
};

class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // False for a file that is not a readable picture, or one whose size `accept`
    // refuses; a size that the file's header states is refused before anything is decoded.
    bool Decode(const std::string& path, bool (*accept)(long long width, long long height), DecodedPicture& out) const;

private:
    bool uninitialize_ = false;
    IWICImagingFactory* factory_ = nullptr;
};

} // namespace render
