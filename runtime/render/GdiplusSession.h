#pragma once
// GDI+ started for as long as the object lives; nothing of it is left afterwards.

namespace render {

class GdiplusSession {
public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

    bool Started() const { return token_ != 0; }

private:
    unsigned long long token_ = 0;
};

} // namespace render
