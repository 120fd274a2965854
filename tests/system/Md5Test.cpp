#include "system/Md5.h"

#include <windows.h>
#include <wincrypt.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

std::string Hex(const BYTE* bytes, size_t size)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < size; ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 15];
    }
    return hex;
}

// Given in pieces of `piece` bytes, so that pieces end inside, at and across block ends.
std::string Ours(const std::string& data, size_t piece)
{
    sys::Md5 md5;
    for (size_t at = 0; at < data.size(); at += piece)
        md5.Update(data.data() + at, std::min(piece, data.size() - at));
    return Hex(md5.Finish().data(), 16);
}

std::string TheSystems(const std::string& data)
{
    HCRYPTPROV provider = 0;
    HCRYPTHASH hash = 0;
    BYTE value[16];
    DWORD size = sizeof value;
    EXPECT_TRUE(CryptAcquireContextA(&provider, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT));
    EXPECT_TRUE(CryptCreateHash(provider, CALG_MD5, 0, 0, &hash));
    EXPECT_TRUE(CryptHashData(hash, reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()), 0));
    EXPECT_TRUE(CryptGetHashParam(hash, HP_HASHVAL, value, &size, 0));
    CryptDestroyHash(hash);
    CryptReleaseContext(provider, 0);
    return Hex(value, size);
}

TEST(Md5Test, TheReferenceSuite)
{
    const std::pair<std::string, std::string> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : suite)
        EXPECT_EQ(digest, Ours(text, 64)) << text;
}

// Every length up to five blocks, every byte value, given whole and in pieces of 1, 7 and
// 63 bytes: the same as the system's MD5.
TEST(Md5Test, EveryLengthAndPieceSizeAsTheSystemComputesIt)
{
    std::string data;
    for (int i = 0; i < 320; ++i)
        data += static_cast<char>((i * 37 + 11) & 0xFF);
    for (size_t length = 0; length <= data.size(); ++length) {
        const std::string message = data.substr(0, length);
        const std::string expected = TheSystems(message);
        for (size_t piece : {static_cast<size_t>(1), static_cast<size_t>(7), static_cast<size_t>(63),
                             static_cast<size_t>(1000)})
            ASSERT_EQ(expected, Ours(message, piece)) << "length " << length << ", pieces of " << piece;
    }
}

} // namespace
