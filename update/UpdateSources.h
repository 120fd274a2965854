#pragma once
// Where the update information comes from. The local update settings (deskupdate.ini,
// section "Config") choose one of three addresses by "UpdateModel" and may replace any of
// the built-in addresses, so that an operator or a test can point the program elsewhere.
#include <string>

#include "ini/IniDocument.h"

namespace update {

namespace keys {
inline constexpr char kConfigSection[] = "Config";
inline constexpr char kUpdateModel[] = "UpdateModel"; // 0 primary, 1 first alternative, else second
inline constexpr char kPrimaryUrl[] = "UpdateUrl";
inline constexpr char kAlternativeUrl1[] = "UpdateUrl1";
inline constexpr char kAlternativeUrl2[] = "UpdateUrl2";
} // namespace keys

// The built-in addresses, used when deskupdate.ini does not name one.
inline constexpr char kDefaultPrimaryUrl[] = "http://update.lanyue-desk.example/update/update.ini";
inline constexpr char kDefaultAlternativeUrl1[] = "http://update1.lanyue-desk.example/update/Update.xml";
inline constexpr char kDefaultAlternativeUrl2[] = "http://update2.lanyue-desk.example/update/Update.xml";

// The address of the update information that the local update settings select.
std::string SelectUpdateAddress(const ini::IniDocument& localSettings);

} // namespace update
