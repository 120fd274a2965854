#include "tools/ui_driver/RemoteBuffer.h"

#include "tools/ui_driver/Failure.h"
#include "tools/ui_driver/Windows.h"

namespace uidriver {

namespace {

// A 32-bit process on a 64-bit system sees itself under WOW64; a target that does not is
// a 64-bit process.
bool IsSixtyFourBit(HANDLE process)
{
    BOOL selfWow = FALSE;
    BOOL targetWow = FALSE;
    if (!IsWow64Process(GetCurrentProcess(), &selfWow) || !IsWow64Process(process, &targetWow))
        return false;
    return selfWow && !targetWow;
}

} // namespace

RemoteBuffer::RemoteBuffer(HWND window, size_t size) : size_(size)
{
    DWORD processId = ProcessOf(window);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION,
                           FALSE, processId);
    if (!process_)
        Fail("cannot open process %lu (error %lu)", processId, GetLastError());
    sixtyFourBit_ = IsSixtyFourBit(process_);
    base_ = static_cast<char*>(VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!base_) {
        DWORD error = GetLastError();
        CloseHandle(process_);
        Fail("cannot allocate memory in process %lu (error %lu)", processId, error);
    }
}

RemoteBuffer::~RemoteBuffer()
{
    VirtualFreeEx(process_, base_, 0, MEM_RELEASE);
    CloseHandle(process_);
}

LPARAM RemoteBuffer::At(size_t offset) const
{
    return reinterpret_cast<LPARAM>(base_ + offset);
}

void RemoteBuffer::Write(const void* data, size_t size, size_t offset)
{
    SIZE_T written = 0;
    if (offset + size > size_ || !WriteProcessMemory(process_, base_ + offset, data, size, &written) ||
        written != size)
        Fail("cannot write %u bytes into the target process (error %lu)", static_cast<unsigned>(size),
             GetLastError());
}

void RemoteBuffer::Read(void* data, size_t size, size_t offset) const
{
    SIZE_T read = 0;
    if (offset + size > size_ || !ReadProcessMemory(process_, base_ + offset, data, size, &read) || read != size)
        Fail("cannot read %u bytes from the target process (error %lu)", static_cast<unsigned>(size),
             GetLastError());
}

} // namespace uidriver
