#pragma once
// Which product file each download address renews, and the digest it must have, as the
// program directory's update.ini (the update information the start-up check fetched)
// publishes them.
#include <string>
#include <vector>

#include "ini/IniDocument.h"

namespace updater {

struct FileToRenew {
    std::string name;    // a product file name, relative to the program directory
    std::string address; // where it is downloaded from
    std::string sha256;  // the published "SHA256", or empty
    std::string md5;     // the published "MD5"
};

// The files the addresses renew, in address order. An address renews the product file
// whose published "URL" it is, each file once; the name therefore always comes from the
// product file list, never from the address or the information. False, with the address
// in `refused`, when an address is no product file's or its file has no published digest
// to check it against.
bool PlanRenewal(const ini::IniDocument& updateInfo, const std::vector<std::string>& addresses,
                 std::vector<FileToRenew>& files, std::string& refused);

} // namespace updater
