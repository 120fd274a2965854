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

// GDI+ started on the first call and kept for the rest of the process (the preview renders
// many times; the program pays for GDI+ only once it first shows one). True when it runs.
bool StartGdiplusForProcess();

} // namespace render
