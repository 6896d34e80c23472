#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "restriction/enzyme_table.hpp"

namespace amplora::restriction {

// The table row named `name`, case ignored ("ecori" finds EcoRI); nullptr when none is.
const EnzymeRecord* FindEnzyme(std::string_view name);

// Up to `count` table names closest in spelling to `name`, closest first.
std::vector<std::string> ClosestEnzymeNames(std::string_view name, size_t count);

}  // namespace amplora::restriction
