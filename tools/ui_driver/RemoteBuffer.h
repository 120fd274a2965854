#pragma once
// Memory in the process that owns a window. Messages whose parameters point at data
// (list view, tab and IP address messages) are not carried across processes, so their
// structures are written there, the message names that address, and the answer is read
// back. A 64-bit target gets its structures in the 64-bit layout (see ListView.cpp); the
// memory it is given lies below 4 GB, where this program can address it.
#include <windows.h>

#include <cstddef>

namespace uidriver {

class RemoteBuffer {
public:
    RemoteBuffer(HWND window, size_t size);
    ~RemoteBuffer();
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    // The address of `offset` in the target, as a message parameter.
    LPARAM At(size_t offset = 0) const;
    void Write(const void* data, size_t size, size_t offset = 0);
    void Read(void* data, size_t size, size_t offset = 0) const;
    bool TargetIs64Bit() const { return sixtyFourBit_; }

private:
    HANDLE process_ = nullptr;
    char* base_ = nullptr;
    size_t size_ = 0;
    bool sixtyFourBit_ = false;
};

} // namespace uidriver
