#include "updater/RenewalPlan.h"

#include "program/ProgramFiles.h"
#include "update/UpdateInfoKeys.h"

namespace updater {

namespace keys = update::keys;

bool PlanRenewal(const ini::IniDocument& updateInfo, const std::vector<std::string>& addresses,
                 std::vector<FileToRenew>& files, std::string& refused)
{
    std::vector<std::string> unclaimed = program::ProductFiles();
    files.clear();
    for (const std::string& address : addresses) {
        auto product = unclaimed.begin();
        while (product != unclaimed.end() && updateInfo.Get(*product, keys::kUrl) != address)
            ++product;
        FileToRenew file;
        if (product != unclaimed.end()) {
            file = {*product, address, updateInfo.Get(*product, keys::kSha256),
                    updateInfo.Get(*product, keys::kMd5)};
            unclaimed.erase(product);
        }
        if (file.name.empty() || (file.sha256.empty() && file.md5.empty())) {
            files.clear();
            refused = address;
            return false;
        }
        files.push_back(file);
    }
    return true;
}

} // namespace updater
