#include "storage/GlobalSections.h"

namespace storage {

namespace {

const char* const kGlobalSection = "全局配置";

// The keys, in the order they are written.
enum GlobalKey { kCityKey, kCafeNameKey, kHomePageKey, kDefaultFontKey };

struct KeyInfo {
    const char* name;
    const char* fallback;
};

const KeyInfo kKeys[] = {
    {"天气城市", "北京市"},
    {"网吧名称", "北京市某某网吧"},
    {"主页地址", ""},
    {"默认字体", "微软雅黑"},
};

template <typename Settings>
auto& Field(Settings& settings, GlobalKey key)
{
    switch (key) {
    case kCityKey: return settings.city;
    case kCafeNameKey: return settings.cafeName;
    case kHomePageKey: return settings.homePage;
    case kDefaultFontKey: break;
    }
    return settings.defaultFont;
}

const GlobalKey kWriteOrder[] = {kCityKey, kCafeNameKey, kHomePageKey, kDefaultFontKey};

std::string ReadGlobalValue(const ini::IniDocument& doc, GlobalKey key)
{
    return doc.Get(kGlobalSection, kKeys[key].name, kKeys[key].fallback);
}

void WriteGlobalValue(ini::IniDocument& doc, GlobalKey key, const std::string& value)
{
    doc.Set(kGlobalSection, kKeys[key].name, value);
}

} // namespace

void ReadGlobalSettings(const ini::IniDocument& doc, GlobalSettings& settings)
{
    for (GlobalKey key : kWriteOrder)
        Field(settings, key) = ReadGlobalValue(doc, key);
}

void WriteGlobalSettings(ini::IniDocument& doc, const GlobalSettings& settings)
{
    for (GlobalKey key : kWriteOrder)
        WriteGlobalValue(doc, key, Field(settings, key));
}

} // namespace storage
