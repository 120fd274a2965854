#include "update/UpdateSources.h"

namespace update {

std::string SelectUpdateAddress(const ini::IniDocument& localSettings)
{
    const int model = localSettings.GetInt(keys::kConfigSection, keys::kUpdateModel, 0);
    if (model == 0)
        return localSettings.Get(keys::kConfigSection, keys::kPrimaryUrl, kDefaultPrimaryUrl);
    if (model == 1)
        return localSettings.Get(keys::kConfigSection, keys::kAlternativeUrl1, kDefaultAlternativeUrl1);
    return localSettings.Get(keys::kConfigSection, keys::kAlternativeUrl2, kDefaultAlternativeUrl2);
}

} // namespace update
