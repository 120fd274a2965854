#pragma once
// The festivals the desktop knows: the "$hday" variable and the automatic sticker picture.
#include "runtime/render/Date.h"

#include <functional>
#include <string>

namespace render {

// The festivals that fall on `date`, joined by a blank in table order; "" on other days.
std::string FestivalsOn(const Date& date);

// The festival whose nearest date (before or after `today`, a year at most) is closest to
// `today`, among those `usable` accepts; an upcoming date wins over a past one as close, an
// earlier table entry over a later one. "" when `usable` accepts none.
std::string NearestFestival(const Date& today, const std::function<bool(const std::string& name)>& usable);

} // namespace render
