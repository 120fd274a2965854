/*
 * Ties GDI+ to an object's lifetime: a failed startup leaves the token at 0, so Started is false
 * and the destructor skips the shutdown.
 */
#include "runtime/render/GdiplusSession.h"

#include "runtime/render/Gdiplus.h"

namespace render {

GdiplusSession::GdiplusSession()
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok)
        token_ = token;
}

GdiplusSession::~GdiplusSession()
{
    if (token_)
        Gdiplus::GdiplusShutdown(static_cast<ULONG_PTR>(token_));
}

bool StartGdiplusForProcess()
{
    // Built once, so a failed first start also answers later calls.
    static const GdiplusSession session;
    return session.Started();
}

} // namespace render
