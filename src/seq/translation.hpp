#pragma once
#include <string>
#include <string_view>

namespace amplora::seq {

// Translates lower-case DNA codon by codon from the first character; a last incomplete codon
// is ignored. Plain codons follow the standard genetic code ("*" for stops); the common
// degenerate codons (gcn, tgy, gay, ...) give their amino acid; any other codon gives x.
std::string TranslateDNA(std::string_view dna);

// Back-translates a protein into degenerate DNA, one codon per character (a -> gcn,
// m -> atg, * -> tar, ...); a character without a codon becomes nnn.
std::string BackTranslate(std::string_view protein);

// Molecular weight of a protein in daltons: the free amino-acid masses summed in single
// precision, plus 17, minus 17 per residue (one water lost per residue); 0 for an empty text.
float ProteinMW(std::string_view protein);

}  // namespace amplora::seq
