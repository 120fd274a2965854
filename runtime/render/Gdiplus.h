#pragma once
// GDI+, which Windows and Wine carry: picture decoding and encoding, alpha blending and
// anti-aliased text for the renderer.
#include <windows.h>

#include <algorithm>

// The GDI+ headers use the min and max of <windows.h>, which NOMINMAX turns off.
namespace Gdiplus {
using std::max;
using std::min;
} // namespace Gdiplus
#include <gdiplus.h>
