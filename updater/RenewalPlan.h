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

enum class PlanResult {
    kPlanned,
    kRefused, // an address is no product file's, or its file has no digest to check it against
    kShared,  // an address is the published "URL" of more than one product file
};

// The files the addresses renew, in address order. An address renews the product file
// whose published "URL" it is, each file once; the name therefore always comes from the
// product file list, never from the address or the information. Unless kPlanned, `files`
// is empty and `refused` holds the address at fault: an address that several files
// publish cannot say which of them it renews.
PlanResult PlanRenewal(const ini::IniDocument& updateInfo, const std::vector<std::string>& addresses,
                       std::vector<FileToRenew>& files, std::string& refused);

} // namespace updater
