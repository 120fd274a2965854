#include "updater/RenewalPlan.h"

#include "program/ProgramFiles.h"
#include "update/UpdateInfoKeys.h"

#include <algorithm>

namespace updater {

namespace keys = update::keys;

PlanResult PlanRenewal(const ini::IniDocument& updateInfo, const std::vector<std::string>& addresses,
                       std::vector<FileToRenew>& files, std::string& refused)
{
    const std::vector<std::string> products = program::ProductFiles();
    std::vector<std::string> unclaimed = products;
    files.clear();
    for (const std::string& address : addresses) {
        const auto publishing = std::count_if(products.begin(), products.end(), [&](const std::string& product) {
            return updateInfo.Get(product, keys::kUrl) == address;
        });
        if (publishing > 1) {
            files.clear();
            refused = address;
            return PlanResult::kShared;
        }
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
            return PlanResult::kRefused;
        }
        files.push_back(file);
    }
    return PlanResult::kPlanned;
}

} // namespace updater
