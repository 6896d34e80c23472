#pragma once
#include <string>

namespace amplora::settings {

// The option-tag help ("PCR Help"): every tag with its common, left and right forms and an
// example, families separated by empty lines; lines end in CR LF.
std::string TagHelpText();

}  // namespace amplora::settings
