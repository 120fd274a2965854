#pragma once
// MD5 (RFC 1321), computed here: the start-up's update check digests the product files,
// and the system's providers would first load a whole cryptography stack for it.
#include <array>
#include <cstddef>
#include <cstdint>

namespace sys {

class Md5 {
public:
    Md5();
    void Update(const void* data, size_t size);
    // The digest of everything given so far; the object is spent.
    std::array<uint8_t, 16> Finish();

private:
    void Block(const uint8_t* block);

    uint32_t state_[4];
    uint64_t length_ = 0; // bytes given
    uint8_t pending_[64];
    size_t pendingSize_ = 0;
};

} // namespace sys
