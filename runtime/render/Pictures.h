#pragma once
// The pictures of the program directory: loaded once per render, drawn stretched to a
// panel or to cover the screen. A missing or unreadable picture is no picture.
#include "runtime/render/Canvas.h"
#include "runtime/render/Gdiplus.h"
#include "runtime/render/PictureDecoder.h"
#include "runtime/render/Placement.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace render {

// Pictures larger than this on a side, or of more pixels in all (an 8K screen has 33
// million), are not read: they count as unreadable.
constexpr int kMaxPictureSide = 16384;
constexpr long long kMaxPicturePixels = 40'000'000;

class PictureStore {
public:
    // The loaded picture, or null. `path` is a full path. A picture whose header states a
    // size beyond the bounds is not decoded.
    Gdiplus::Bitmap* Load(const std::string& path);
    // The picture named without its extension in `dir` (a ".png", ".jpg", ".jpeg" or
    // ".bmp" file, in that order), or by its whole name; null when there is none. A probe
    // (noteMissing false) leaves a name it does not find out of Missing().
    Gdiplus::Bitmap* LoadNamed(const std::string& dir, const std::string& name, bool noteMissing = true);
    // The full paths asked for whose file does not exist, in the order first asked
    // (a LoadNamed name without its extension).
    const std::vector<std::string>& Missing() const { return missing_; }

private:
    void NoteMissing(const std::string& path);

    // The pixels, and a GDI+ bitmap over them.
    struct Picture {
        DecodedPicture decoded;
        std::unique_ptr<Gdiplus::Bitmap> bitmap;
    };
    PictureDecoder decoder_;
    std::map<std::string, std::unique_ptr<Picture>> loaded_;
    std::vector<std::string> missing_;
};

// The picture files in `dir` (names only, sorted by their bytes so that a random pick
// depends on the seed alone): with pngOnly, ".png" files, else pictures of any format.
std::vector<std::string> ListPictures(const std::string& dir, bool pngOnly);

// `picture` stretched over `target`, its corners kept at their size so that rounded
// panels stay round, blended over what the canvas holds there (through GDI+ and the scale
// transform when the canvas is scaled). Only the part on the screen is made.
void DrawPanelPicture(Canvas& canvas, Gdiplus::Bitmap& picture, const Rect& target);
// `picture` at its own size, blended over what the canvas holds.
void DrawPicture(Canvas& canvas, Gdiplus::Bitmap& picture, int x, int y);
// `picture` scaled to cover the whole canvas, centred, the overhang cut off; it replaces
// what the canvas held.
void DrawCover(Canvas& canvas, Gdiplus::Bitmap& picture);

int WidthOf(Gdiplus::Bitmap* picture);
int HeightOf(Gdiplus::Bitmap* picture);

} // namespace render
