/*
 * Returns the built-in example record as one string held in static storage. Callers get a view of
 * it without any copy or allocation.
 */
#include "app/example_sequence.hpp"

namespace amplora::app {

// The text already has the layout the loaders read: a title line, then every base on one line with
// no breaks, each line closed by CR LF.
std::string_view ExampleSequence() {
    // An open reading frame from atg to taa without long runs of one base, without
    // dinucleotide repeats and without any 12-base stretch occurring twice on either strand.
    static constexpr std::string_view kExample =
        ">seq1 -op=false -ccm=wss< \r\n"
        "atggctgctcaagaattcgtacaactggatcaaatagcaggtagattagtccacgttaccttacataggttttcgtggac"
        "taggtcgttcagtctttctccaacacccatattaccaccgtatgatgcactcttacgcaaaacatcgccatggtatcagt"
        "tatctggacttcatcccgaatcctcaaagagctttgtacactggtcttacttatcacaagggaagacaactatcgtcatt"
        "attgctcacctgcttcctatcaaaggggtgcaccgttccagcactacaataagagaagatactattcccgatcactcgac"
        "ttcatcgcatatagactgtccatttgttttcatattgaaatttcaaaacaaatgccttaagagcagacggtgtaggatca"
        "tcggacagacatctatgcttagtaaaacattaggtatacctcgagcaatgcccgtcgatttagtcttattacgtcaacca"
        "agtctggaacagaggcattcattgatttcagatgactttctgtggccactcagttattgcacgtatcaatctacatggcg"
        "gatagcagacaccacacatctaaacgttccttgtctgcacactaacaacctagaccaccaacagggatattatttcgact"
        "caccactaaaccggcttaaacgacgtcacttggtgactgtgttattaagggtaagcggcatatcactttggccagccact"
        "aagtactcgtatagaacaaacactggacgatacgaacagacagtgatcgaccatccccgtataataacgctctcagcgtc"
        "actttcatccacagcaggtaagattggccactcgagcacattgcatcctaagaaccgaattcaactattatcatctaaag"
        "tggtttgccaccgcgtgaacacatttgaaagtcgaccgtgtaggtcaaacgggagactaataaatcctatgcagcgctgg"
        "aagaaagatttcgattggtttaacattgatagcacctatatagacggtaggccgacatatcggtggctggaccatgcgaa"
        "tctcttaacggtatctcacaaccgtacagaagcattccgtatgccgaccaatttacacgcattaagctattcaccaatgc"
        "gttcatgcactcatcctcggcgtcgatctatagcagaattaactagcgaaaaggtcttgcgcatttcctactcatatgta"
        "gtttgcggattgaaaattaagcaatcagcaaacacaaccgggagtagtaatagcgttcagcttaacgtgtccgcaatctg"
        "taggattaatatacttctcatagtaacgcattcatcctttaaggtcgattcacaccttttgctacttttaggaatcgatc"
        "ctataaacttctttgatcaggctcctttattacaagttcaagtgaatttattgtaa"
        "\r\n";
    // The compiler joins the adjacent literals into one array of static storage duration. The
    // returned view therefore stays valid after the call, and every call yields the same
    // characters.
    return kExample;
}

}  // namespace amplora::app
