#pragma once
// A template's lines as the template edit holds them. Loading joins the lines with " \r\n"
// (a blank and a line break, none after the last line); reading the edit back takes away
// exactly that blank before each line break, so lines that were not edited come back
// byte for byte.
#include "storage/Templates.h"

#include <string>
#include <vector>

namespace editor {

std::string JoinTemplateLines(const std::vector<storage::TemplateLine>& lines);

// Every line of the edit's text, each without the blank that joining put before its line
// break; empty lines included.
std::vector<std::string> EditLines(const std::string& text);

// The lines a template keeps of the edit's text: EditLines without the empty ones.
std::vector<storage::TemplateLine> TemplateLinesOf(const std::string& text);

} // namespace editor
