#include "runtime/render/PictureDecoder.h"

#include "framework/Text.h"
#include "runtime/render/PngReader.h"

#include <windows.h>
#include <wincodec.h>

#include <cstdlib>
#include <cstring>

namespace render {

namespace {

// Releases a COM interface when it goes out of scope.
template <typename T>
struct Held {
    T* p = nullptr;
    ~Held()
    {
        if (p)
            p->Release();
    }
};

// What a picture file's header says: its container, so that its decoder is made at once
// rather than found by asking every decoder, and its size, so that nothing too large is
// decoded (Wine's decoders decode the whole picture as soon as they open it).
struct Header {
    const GUID* container = nullptr; // null when the first bytes name none of these
    long long width = -1, height = -1; // -1 when the header does not say
};

std::uint32_t BigEndian(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

Header HeaderOf(const std::string& bytes)
{
    Header header;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t read = bytes.size();
    if (read < 10)
        return header;
    if (p[0] == 0x89 && p[1] == 'P' && p[2] == 'N' && p[3] == 'G') {
        header.container = &GUID_ContainerFormatPng;
        if (read >= 24) {
            header.width = BigEndian(p + 16);
            header.height = BigEndian(p + 20);
        }
    } else if (p[0] == 'B' && p[1] == 'M') {
        header.container = &GUID_ContainerFormatBmp;
        if (read >= 26) {
            std::int32_t w, h;
            std::memcpy(&w, p + 18, 4);
            std::memcpy(&h, p + 22, 4);
            header.width = std::llabs(w);
            header.height = std::llabs(h);
        }
    } else if (p[0] == 'G' && p[1] == 'I' && p[2] == 'F') {
        header.container = &GUID_ContainerFormatGif;
        header.width = p[6] | p[7] << 8;
        header.height = p[8] | p[9] << 8;
    } else if (p[0] == 0xFF && p[1] == 0xD8) {
        header.container = &GUID_ContainerFormatJpeg;
        for (size_t at = 2; at + 9 < read;) {
            if (p[at] != 0xFF) {
                ++at;
                continue;
            }
            const unsigned char marker = p[at + 1];
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                header.height = p[at + 5] << 8 | p[at + 6];
                header.width = p[at + 7] << 8 | p[at + 8];
                break;
            }
            at += 2 + (static_cast<size_t>(p[at + 2]) << 8 | p[at + 3]);
        }
    }
    return header;
}

// Files up to this size are read whole, once, and decoded from memory; of a larger one
// the start is read for its header and the imaging component reads the rest.
constexpr DWORD kMaxWholeFile = 64 << 20;

// The file's bytes, or its first kStartBytes when it is larger than kMaxWholeFile (a
// JPEG's frame header follows its other segments, within the first 64 KB). False when
// it cannot be read.
constexpr DWORD kStartBytes = 65536;
bool ReadStart(const std::string& path, std::string& bytes, bool& whole)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size;
    DWORD read = 0;
    bool ok = GetFileSizeEx(file, &size) != FALSE;
    if (ok) {
        whole = size.QuadPart <= kMaxWholeFile;
        bytes.resize(whole ? static_cast<size_t>(size.QuadPart) : kStartBytes);
        ok = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) && read == bytes.size();
    }
    CloseHandle(file);
    return ok;
}

// Three bytes a pixel, blue first, as opaque premultiplied pixels.
void ExpandOpaque(const std::vector<BYTE>& bgr, std::vector<std::uint32_t>& pixels)
{
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(bgr[3 * i + 2]) << 16 |
                    static_cast<std::uint32_t>(bgr[3 * i + 1]) << 8 | bgr[3 * i];
}

} // namespace

PictureDecoder::PictureDecoder()
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    uninitialize_ = SUCCEEDED(com);
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(&factory_))))
        factory_ = nullptr;
}

PictureDecoder::~PictureDecoder()
{
    if (factory_)
        factory_->Release();
    if (uninitialize_)
        CoUninitialize();
}

bool PictureDecoder::Decode(const std::string& path, bool (*accept)(long long width, long long height),
                            DecodedPicture& out) const
{
    std::string bytes;
    bool whole = false;
    if (!ReadStart(path, bytes, whole))
        return false;
    const Header header = HeaderOf(bytes);
    if (header.width >= 0 && header.height >= 0 && !accept(header.width, header.height))
        return false;
    if (header.container == &GUID_ContainerFormatPng && whole) {
        switch (ReadPng(bytes, accept, out)) {
        case PngResult::kRead:
            return true;
        case PngResult::kDamaged:
        case PngResult::kRefused:
            return false;
        case PngResult::kOtherKind:
            break;
        }
    }
    if (!factory_)
        return false;
    Held<IWICBitmapDecoder> decoder;
    Held<IWICStream> stream;
    Held<IWICBitmapFrameDecode> frame;
    const bool streamed =
        SUCCEEDED(factory_->CreateStream(&stream.p)) &&
        SUCCEEDED(whole ? stream.p->InitializeFromMemory(reinterpret_cast<BYTE*>(bytes.data()),
                                                         static_cast<DWORD>(bytes.size()))
                        : stream.p->InitializeFromFilename(text::Widen(path).c_str(), GENERIC_READ));
    const bool opened =
        streamed &&
        (header.container
             ? SUCCEEDED(factory_->CreateDecoder(*header.container, nullptr, &decoder.p)) &&
                   SUCCEEDED(decoder.p->Initialize(stream.p, WICDecodeMetadataCacheOnDemand))
             : SUCCEEDED(factory_->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand,
                                                           &decoder.p)));
    UINT width = 0, height = 0;
    if (!opened || FAILED(decoder.p->GetFrame(0, &frame.p)) || FAILED(frame.p->GetSize(&width, &height)) ||
        width == 0 || height == 0 || !accept(width, height))
        return false;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
    WICPixelFormatGUID format;
    if (SUCCEEDED(frame.p->GetPixelFormat(&format)) && format == GUID_WICPixelFormat24bppBGR) {
        // A photograph: copied as it is decoded and widened here, several times faster
        // than the imaging component's own conversion under Wine.
        const UINT stride = width * 3;
        std::vector<BYTE> bgr(static_cast<size_t>(stride) * height);
        if (FAILED(frame.p->CopyPixels(nullptr, stride, static_cast<UINT>(bgr.size()), bgr.data())))
            return false;
        ExpandOpaque(bgr, pixels);
    } else {
        Held<IWICFormatConverter> converter;
        if (FAILED(factory_->CreateFormatConverter(&converter.p)) ||
            FAILED(converter.p->Initialize(frame.p, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr,
                                           0, WICBitmapPaletteTypeCustom)) ||
            FAILED(converter.p->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size() * 4),
                                           reinterpret_cast<BYTE*>(pixels.data()))))
            return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels = std::move(pixels);
    return true;
}

} // namespace render
