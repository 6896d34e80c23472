/*
 * Holds the built-in list of common vector sequencing primers and renders it as FASTA text. The
 * table is constexpr and points only to string literals, so nothing is built until
 * StandardPrimerText is called. That function writes the entries in table order.
 */
#include "tools/standard_primers.hpp"

namespace amplora::tools {
namespace {

// Both members point to string literals with static storage, so the table needs no allocation.
struct NamedPrimer {
    const char* name;
    const char* sequence;
};

// Entries are written in this order. Names may contain spaces and parentheses, and the whole name
// goes on the title line. Sequences are lowercase and are written exactly as they stand.
constexpr NamedPrimer kStandardPrimers[] = {
    {"PQE_REV", "cattactggatctatcaacaggag"},
    {"PSHUTTLECMV-F", "ggtctatataagcagagctg"},
    {"PSHUTTLECMV-R", "gtggtatggctgattatgatcag"},
    {"PTRCHIS_for", "aatctgtgtgggcactcg"},
    {"PTRCHIS REV", "cttctgcgttctgatttaatctg"},
    {"PUG35_REV", "ctatttccttcgtgtaatacagg"},
    {"3AOX", "gcaaatggcattctgacatcc"},
    {"5AOX", "gactggttccaattgacaagc"},
    {"ALPHA-F", "tactattgccagcattgctgc"},
    {"PBAD42 AD5", "accagcctcttgctgagtggagat"},
    {"PCR3.1-BGHREV", "tagaaggcacagtcgagg"},
    {"PEGFPC1_FOR", "gatcactctcggcatggac"},
    {"PEGFPC1_REV", "cattttatgtttcaggttcaggg"},
    {"PEGFPN1_REV", "gtccagctcgaccaggatg"},
    {"PEGFPN1_FOR", "gtcgtaacaactccgccc"},
    {"PESC_MCS1U", "tgaccaaacctctggcgaag"},
    {"PGL_for", "gtatcttatggtactgtaactg"},
    {"PGL_rev", "ctttatgtttttggcgtcttcc"},
    {"PGL3_for", "ctagcaaaataggctgtccc"},
    {"PGEX_for", "atagcatggcctttgcagg"},
    {"PGEX REV", "gagctgcatgtgtcagagg"},
    {"PLCRO-FOR", "acgactcactatagggagaccacaacg"},
    {"PLCRO-REV", "ggacatcactccgtttcaatgg"},
    {"PQE_FOR", "gtatcacgaggccctttcgtct"},
    {"LikSP6", "tcaagctatgcatccaacgcg"},
    {"LikT7", "tagggcgaattgggcccgacg"},
    {"CMVFOR", "cgcaaatgggcggtaggcgtg"},
    {"GAD FOR", "gggatgtttaataccactac"},
    {"GAD REV", "aagaaattgagatggtgcac"},
    {"GAL4 AD", "taccactacaatggatg"},
    {"GAL4 BD", "tcatcggaagagagtag"},
    {"M13 (-96) TGA", "gtttcgtcaccagta"},
    {"M13 REV (-29)", "caggaaacagctatgacc"},
    {"M13 REV (-49)", "gagcggataacaatttcacacagg"},
    {"M13 UNI (-21)", "tgtaaaacgacggccagt"},
    {"M13 UNI (-43)", "agggttttcccagtcacgacgtt"},
    {"SP6", "catttaggtgacactatag"},
    {"T3", "aattaaccctcactaaaggg"},
    {"T7", "taatacgactcactataggg"},
    {"T7 (PCS-2)", "tgtctggatctacgtaatacg"},
    {"T7 TERM", "ctagttattgctcagcggt"},
};

}  // namespace

std::string StandardPrimerText() {
    std::string text;
    for (const NamedPrimer& p : kStandardPrimers) {
        // Each entry yields two LF-terminated lines: ">" followed by the name, then the sequence
        // on its own line.
        text.append(">").append(p.name).append("\n").append(p.sequence).append("\n");
    }
    return text;
}

}  // namespace amplora::tools
