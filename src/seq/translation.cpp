#include "seq/translation.hpp"

#include <array>
#include <utility>

namespace amplora::seq {
namespace {

constexpr int kLetters = 26;

constexpr int LetterIndex(char c) {
    return (c >= 'a' && c <= 'z') ? c - 'a' : -1;
}

constexpr int CodonIndex(char c1, char c2, char c3) {
    return (LetterIndex(c1) * kLetters + LetterIndex(c2)) * kLetters + LetterIndex(c3);
}

// The standard genetic code with the bases in the order t, c, a, g at each codon position.
constexpr std::string_view kBases = "tcag";
constexpr std::string_view kStandardCode =
    "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG";

// Degenerate codons that are read as one amino acid; where a codon could stand for two,
// the program's choice is listed (gan -> d, can -> q, agn -> r, tad -> y).
constexpr std::pair<std::string_view, char> kDegenerateCodons[] = {
    {"gcn", 'a'}, {"gcr", 'a'}, {"gcy", 'a'}, {"tgy", 'c'}, {"gay", 'd'}, {"gan", 'd'},
    {"gar", 'e'}, {"tty", 'f'}, {"ggn", 'g'}, {"cay", 'h'}, {"ath", 'i'}, {"atr", 'i'},
    {"aty", 'i'}, {"aar", 'k'}, {"ctn", 'l'}, {"ttr", 'l'}, {"ctr", 'l'}, {"cty", 'l'},
    {"atn", 'm'}, {"aay", 'n'}, {"ccn", 'p'}, {"ccr", 'p'}, {"ccy", 'p'}, {"car", 'q'},
    {"can", 'q'}, {"cgn", 'r'}, {"agr", 'r'}, {"cgr", 'r'}, {"cgy", 'r'}, {"agn", 'r'},
    {"tcn", 's'}, {"agy", 's'}, {"tcy", 's'}, {"tcr", 's'}, {"acn", 't'}, {"acr", 't'},
    {"acy", 't'}, {"gtn", 'v'}, {"gtr", 'v'}, {"gty", 'v'}, {"tgn", 'w'}, {"tgr", 'w'},
    {"tay", 'y'}, {"tad", 'y'}, {"tar", '*'},
};

using CodonTable = std::array<char, kLetters * kLetters * kLetters>;

constexpr CodonTable MakeCodonTable() {
    CodonTable table{};
    table.fill('x');
    for (size_t i = 0; i < kStandardCode.size(); ++i) {
        char aminoAcid = kStandardCode[i];
        if (aminoAcid != '*') aminoAcid = static_cast<char>(aminoAcid - 'A' + 'a');
        table[CodonIndex(kBases[i / 16], kBases[i / 4 % 4], kBases[i % 4])] = aminoAcid;
    }
    for (const auto& [codon, aminoAcid] : kDegenerateCodons) {
        table[CodonIndex(codon[0], codon[1], codon[2])] = aminoAcid;
    }
    return table;
}

constexpr CodonTable kCodonTable = MakeCodonTable();

char TranslateCodon(char c1, char c2, char c3) {
    if (LetterIndex(c1) < 0 || LetterIndex(c2) < 0 || LetterIndex(c3) < 0) return 'x';
    return kCodonTable[CodonIndex(c1, c2, c3)];
}

// The codon of each protein letter a..z; "nnn" where a letter has none.
constexpr std::array<std::string_view, kLetters> kBackCodons = {
    "gcn", "aay", "tgy", "gay", "gar", "tty", "ggn", "cay", "ath", "nnn", "aar", "ctn", "atg",
    "aay", "nnn", "ccn", "car", "cgn", "tcn", "acn", "nnn", "gtn", "tgg", "nnn", "tay", "car",
};

// Masses of the free amino acids a..z in daltons; 90 for letters that are not amino acids.
constexpr std::array<double, kLetters> kResidueMass = {
    89.09, 90.0,  121.15,   133.1,    147.1, 165.2, 75.1,     155.2, 131.1737,
    90.0,  146.2, 131.1737, 149.2129, 132.1, 90.0,  115.1311, 146.1, 174.21,
    105.1, 119.1, 90.0,     117.14,   204.2, 90.0,  181.2,    90.0,
};

constexpr double kOtherResidueMass = 90.0;
constexpr double kWaterMass = 17.0;

}  // namespace

std::string TranslateDNA(std::string_view dna) {
    std::string protein;
    protein.reserve(dna.size() / 3);
    for (size_t i = 0; i + 3 <= dna.size(); i += 3) {
        protein.push_back(TranslateCodon(dna[i], dna[i + 1], dna[i + 2]));
    }
    return protein;
}

std::string BackTranslate(std::string_view protein) {
    std::string dna;
    dna.reserve(protein.size() * 3);
    for (char c : protein) {
        int index = LetterIndex(c);
        if (index >= 0) {
            dna += kBackCodons[index];
        } else if (c == '*') {
            dna += "tar";
        } else {
            dna += "nnn";
        }
    }
    return dna;
}

float ProteinMW(std::string_view protein) {
    if (protein.empty()) return 0.0f;
    // Each mass is added in double precision and the sum stored back in single precision.
    float sum = 0.0f;
    for (char c : protein) {
        int index = LetterIndex(c);
        sum = static_cast<float>(sum + (index >= 0 ? kResidueMass[index] : kOtherResidueMass));
    }
    sum = static_cast<float>(sum + kWaterMass);
    return static_cast<float>(sum - kWaterMass * static_cast<double>(protein.size()));
}

}  // namespace amplora::seq
