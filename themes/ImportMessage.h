#pragma once
// What the import says when it is done: entries it left out, and pictures the imported
// configuration names that are not in the program directory (the package did not bring
// them). One text, empty when there is nothing to say.
#include "themes/ThemeImport.h"

#include <string>

namespace themes {

std::string ImportClosingMessage(const ImportResult& result);

} // namespace themes
