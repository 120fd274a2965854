// The update information: from any update.ini, the renewal plan renews only product files,
// each once, from the address the information publishes for it and with a digest to check
// it against, or refuses an address it was given; and the local update settings always
// select an address of their own or a built-in one.
#include "ini/IniDocument.h"
#include "program/ProgramFiles.h"
#include "tests/fuzz/FuzzCheck.h"
#include "update/UpdateInfoKeys.h"
#include "update/UpdateSources.h"
#include "updater/RenewalPlan.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const unsigned order = in.ConsumeIntegral<unsigned char>();
    const std::string stranger = in.ConsumeRandomLengthString(32);
    const std::string file = in.ConsumeRemainingBytesAsString();
    const ini::IniDocument info = ini::IniDocument::FromBytes(file);

    namespace keys = update::keys;
    const std::string selected = update::SelectUpdateAddress(info);
    bool known = false;
    for (const char* key : {keys::kPrimaryUrl, keys::kAlternativeUrl1, keys::kAlternativeUrl2})
        known = known || selected == info.Get(keys::kConfigSection, key, "\x01");
    for (const char* builtIn :
         {update::kDefaultPrimaryUrl, update::kDefaultAlternativeUrl1, update::kDefaultAlternativeUrl2})
        known = known || selected == builtIn;
    fuzz::Check(known, "the selected address is a configured or a built-in one", [&] { return fuzz::Shown(selected); });

    // The addresses the start-up check hands over: each product file's published one, in an
    // order of the input's, and maybe one more from the input.
    const std::vector<std::string> products = program::ProductFiles();
    std::vector<std::string> addresses;
    for (size_t i = 0; i < products.size(); ++i)
        if (order >> i & 1)
            addresses.push_back(info.Get(products[(i + order) % products.size()], update::keys::kUrl));
    if (order & 0x80)
        addresses.insert(addresses.begin() + (order >> 4 & 1) * (addresses.size() / 2), stranger);

    std::vector<updater::FileToRenew> files;
    std::string refused;
    if (updater::PlanRenewal(info, addresses, files, refused) != updater::PlanResult::kPlanned) {
        fuzz::Check(files.empty(), "a refused plan renews nothing");
        fuzz::Check(std::find(addresses.begin(), addresses.end(), refused) != addresses.end(),
                    "the refused address is one of those given", [&] { return fuzz::Shown(refused); });
        return 0;
    }
    fuzz::Check(files.size() == addresses.size(), "every address renews a file");
    for (size_t i = 0; i < files.size(); ++i) {
        const updater::FileToRenew& f = files[i];
        fuzz::Check(std::find(products.begin(), products.end(), f.name) != products.end(),
                    "only product files are renewed", [&] { return fuzz::Shown(f.name); });
        for (size_t j = 0; j < i; ++j)
            fuzz::Check(files[j].name != f.name, "each file is renewed once", [&] { return fuzz::Shown(f.name); });
        fuzz::Check(f.address == addresses[i] && info.Get(f.name, update::keys::kUrl) == f.address,
                    "a file is renewed from the address published for it", [&] { return fuzz::Shown(f.address); });
        fuzz::Check(!f.sha256.empty() || !f.md5.empty(), "a renewed file has a digest to check");
        fuzz::Check(f.sha256 == info.Get(f.name, update::keys::kSha256) &&
                        f.md5 == info.Get(f.name, update::keys::kMd5),
                    "the digests are the published ones");
    }
    return 0;
}
