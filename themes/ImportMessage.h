#pragma once
// What the import says when it is done: the partition it went into and how many pictures
// it brought, the entries it left out, and the pictures the imported configuration names
// that are not in the program directory (the package did not bring them). One text.
#include "themes/ThemeImport.h"

#include <string>

namespace themes {

std::string ImportClosingMessage(const ImportResult& result);

} // namespace themes
