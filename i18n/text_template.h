// Templates with named placeholders: "{digit} fits only in {cell}." with digit = "7" and
// cell = "row 2, column 5". The catalogue's hint sentences are written this way.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ninesquare {

using TemplateValues = std::vector<std::pair<std::string_view, std::string>>;

// Replaces every "{name}" whose name is in `values` with its value; an unknown name and a lone
// brace stay as they are, so a template with a typo shows the typo instead of losing text.
std::string fillTemplate(std::string_view text, const TemplateValues& values);

}  // namespace ninesquare
