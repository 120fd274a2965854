/*
 * Computes the digest of a file and appends it as lower-case hexadecimal to the caller's string,
 * which is touched only after every step has succeeded. The MD5 path reads the file in chunks
 * through the program's own Md5 object, while the SHA-256 path loads the whole file into memory
 * and hashes it with CryptoAPI. Both turn the raw bytes into text with one shared helper.
 */
#include "system/FileDigest.h"

#include <windows.h>
#include <wincrypt.h>

#include <vector>

#include "framework/Text.h"
#include "system/Md5.h"

namespace sys {

namespace {

std::string Hex(const BYTE* bytes, size_t size)
{
    std::string hex;
    for (size_t i = 0; i < size; ++i)
        hex += text::Format("%02x", bytes[i]);
    return hex;
}

// Closes the handles of one digest run, whichever step it ended at.
struct DigestHandles {
    HANDLE file = INVALID_HANDLE_VALUE;
    HCRYPTPROV provider = 0;
    HCRYPTHASH hash = 0;

    ~DigestHandles()
    {
        // The hash belongs to the provider, so it is destroyed before the provider is released.
        if (hash)
            CryptDestroyHash(hash);
        if (provider)
            CryptReleaseContext(provider, 0);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
};

// The digest of the whole file with one CryptoAPI algorithm of the given provider type.
bool FileDigest(const std::string& path, DWORD providerType, ALG_ID algorithm, std::string& digest)
{
    DigestHandles h;
    // Sharing for reading only keeps others from opening the file for writing, so the size asked
    // below still fits the content read.
    h.file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h.file == INVALID_HANDLE_VALUE)
        return false;
    if (!CryptAcquireContextA(&h.provider, nullptr, nullptr, providerType, CRYPT_VERIFYCONTEXT))
        return false;
    if (!CryptCreateHash(h.provider, algorithm, 0, 0, &h.hash))
        return false;

    DWORD size = GetFileSize(h.file, nullptr);
    if (size == INVALID_FILE_SIZE)
        return false;
    std::vector<BYTE> content(size);
    DWORD read = 0;
    if (size > 0 && (!ReadFile(h.file, content.data(), size, &read, nullptr) || read != size))
        return false;
    if (!CryptHashData(h.hash, content.data(), size, 0))
        return false;

    // Room for 32 bytes, the length of a SHA-256 value; a longer digest would fail here.
    BYTE value[32];
    DWORD valueSize = sizeof value;
    if (!CryptGetHashParam(h.hash, HP_HASHVAL, value, &valueSize, 0))
        return false;
    digest += Hex(value, valueSize);
    return true;
}

} // namespace

bool FileMd5(const std::string& path, std::string& digest)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    Md5 md5;
    std::vector<BYTE> chunk(64 * 1024);
    DWORD read = 0;
    BOOL ok;
    // A read at the end of the file succeeds with zero bytes, so `ok` afterwards tells the end
    // from an error.
    while ((ok = ReadFile(file, chunk.data(), static_cast<DWORD>(chunk.size()), &read, nullptr)) && read > 0)
        md5.Update(chunk.data(), read);
    CloseHandle(file);
    if (!ok)
        return false;
    digest += Hex(md5.Finish().data(), 16);
    return true;
}

// SHA-256 needs the AES provider; the plain RSA provider knows only the older digests.
bool FileSha256(const std::string& path, std::string& digest)
{
    return FileDigest(path, PROV_RSA_AES, CALG_SHA_256, digest);
}

} // namespace sys
