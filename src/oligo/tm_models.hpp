#pragma once
#include <array>
#include <string_view>

#include "oligo/melting_temperature.hpp"

namespace amplora::oligo {

// Each Tm model's caption, by code, naming the source of its parameters.
inline constexpr std::array<std::string_view, kModelCount> kModelCaptions = {
    "Nearest neighbour, Allawi (1997)",
    "Mean of Allawi and Breslauer",
    "Nearest neighbour, Breslauer (1986)",
    "Nearest neighbour, Sugimoto (1996)",
    "Nearest neighbour, SantaLucia (1996)",
    "GC% formula",
    "2+4 rule",
    "Mean of Allawi and GC% formula",
};

}  // namespace amplora::oligo
