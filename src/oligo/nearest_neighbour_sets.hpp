#pragma once
#include <array>
#include <cstdint>

namespace amplora::oligo::detail {

// Enthalpy (cal/mol) and entropy (cal/(K*mol)) magnitudes added for one dinucleotide step.
struct NnStep {
    double dH;
    double dS;
};

// Letter classes of the step tables: a, c, g, t, i, anything else.
inline constexpr int kLetterClasses = 6;

constexpr std::array<uint8_t, 256> MakeLetterClasses() {
    std::array<uint8_t, 256> table{};
    for (auto& cls : table) cls = 5;
    table['a'] = 0;
    table['c'] = 1;
    table['g'] = 2;
    table['t'] = 3;
    table['i'] = 4;
    return table;
}

inline constexpr auto kLetterClass = MakeLetterClasses();

// One nearest-neighbour parameter set: the initial sums and the step of every pair of letter
// classes (index first * 6 + second).
struct NnSet {
    NnStep initial;
    std::array<NnStep, kLetterClasses * kLetterClasses> step;
};

// The rows of a parameter set as published; a row naming two dinucleotides applies to both.
struct NnRows {
    NnStep initial, aaTt, at, ta, caTg, gtAc, ctAg, gaTc, cg, gc, ggCc, ia, ig, other;
};

constexpr NnSet MakeSet(const NnRows& r) {
    NnSet set{r.initial, {}};
    for (auto& s : set.step) s = r.other;
    auto put = [&set](int first, int second, NnStep s) { set.step[first * 6 + second] = s; };
    enum { a, c, g, t, i };
    put(a, a, r.aaTt), put(t, t, r.aaTt), put(a, t, r.at), put(t, a, r.ta);
    put(c, a, r.caTg), put(t, g, r.caTg), put(g, t, r.gtAc), put(a, c, r.gtAc);
    put(c, t, r.ctAg), put(a, g, r.ctAg), put(g, a, r.gaTc), put(t, c, r.gaTc);
    put(c, g, r.cg), put(g, c, r.gc), put(g, g, r.ggCc), put(c, c, r.ggCc);
    put(i, a, r.ia), put(i, g, r.ig);
    return set;
}

// Rows in the order of NnRows: initial, aa/tt, at, ta, ca/tg, gt/ac, ct/ag, ga/tc, cg, gc,
// gg/cc, ia, ig, any other text.
// clang-format off

// Allawi & SantaLucia (1997), Biochemistry 36:10581, with the inosine steps.
inline constexpr NnSet kAllawiSet = MakeSet({
    {3400, 12.4}, {7900, 22.2}, {7200, 20.4}, {7200, 21.3}, {8500, 22.7}, {8400, 22.4},
    {7800, 21.0}, {8200, 22.2}, {10600, 27.2}, {9800, 24.4}, {8000, 19.9},
    {-2300, -4.1}, {-100, 2.8}, {7000, 20.0}});

// Breslauer et al. (1986), PNAS 83:3746; inosine steps count as any other text.
inline constexpr NnSet kBreslauerSet = MakeSet({
    {3400, 12.4}, {9100, 24.0}, {8600, 23.9}, {6000, 16.9}, {5800, 12.9}, {6500, 17.3},
    {7800, 20.8}, {5600, 13.5}, {11900, 27.8}, {11100, 26.7}, {11000, 26.6},
    {5000, 12.0}, {5000, 12.0}, {5000, 12.0}});

// The Breslauer half of the unified model: inosine steps add nothing.
inline constexpr NnSet kUnifiedBreslauerSet = MakeSet({
    {3400, 12.4}, {9100, 24.0}, {8600, 23.9}, {6000, 16.9}, {5800, 12.9}, {6500, 17.3},
    {7800, 20.8}, {5600, 13.5}, {11900, 27.8}, {11100, 26.7}, {11000, 26.6},
    {0, 0}, {0, 0}, {5000, 12.0}});

// Sugimoto et al. (1996), Nucleic Acids Res. 24:4501.
inline constexpr NnSet kSugimotoSet = MakeSet({
    {600, 9.0}, {8000, 21.9}, {5600, 15.2}, {6600, 18.4}, {8200, 21.0}, {9400, 25.5},
    {6600, 16.4}, {8800, 23.5}, {11800, 29.0}, {10500, 26.4}, {10900, 28.4},
    {-300, -4.5}, {-300, -4.5}, {5600, 15.0}});

// SantaLucia, Allawi & Seneviratne (1996), Biochemistry 35:3555; the ia step counts as any
// other text.
inline constexpr NnSet kSantaLuciaSet = MakeSet({
    {3400, 12.4}, {8400, 23.6}, {6500, 18.8}, {6300, 18.5}, {7400, 19.3}, {8600, 23.0},
    {6100, 16.1}, {7700, 20.3}, {10100, 25.5}, {11100, 28.4}, {6700, 15.6},
    {6300, 18.0}, {0, -5.9}, {6300, 18.0}});

// clang-format on

}  // namespace amplora::oligo::detail
