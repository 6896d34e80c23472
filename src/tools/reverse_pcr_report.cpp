/*
 * Writes the reverse PCR result as text. A header with the corrected panel values comes first,
 * then one section per sequence with a block for each inverted-repeat pair.
 */
#include "tools/reverse_pcr_report.hpp"

#include <string>

#include "report/line_printer.hpp"
#include "report/number_format.hpp"
#include "report/stamp.hpp"

namespace amplora::tools {
namespace {

using report::LinePrinter;

void PairBlock(LinePrinter& p, const std::string& dna, const SitePair& pair) {
    // pair.first is the 1-based start of the first copy and pair.second the end of the second. For
    // example, first=5, length=20 and second=100 give copies at 5..24 and 81..100.
    const int32_t reverseFirst = pair.second - pair.length + 1;
    p.Text("5'-").Line(
        dna.substr(static_cast<size_t>(pair.first - 1), static_cast<size_t>(pair.length)));
    p.Text("Position: ").Number(pair.first).Text("->").Number(pair.first + pair.length - 1);
    p.Number(reverseFirst).Text("<=").Number(pair.second);
    p.Text(" Similarity=").Text(report::FormatNumber(pair.similarity, "##0.0")).Line("%");
    // The copies overlap when the first copy ends at or after the second copy starts. For example,
    // first=5, length=20 and second=30 give an end of 24, which is at least 11.
    if (pair.first + pair.length - 1 >= reverseFirst) {
        p.Line("Palindrome: the two copies overlap");
    } else {
        // The product spans the first copy's start through the second copy's end, e.g. 100 - 5 + 1
        // = 96bp.
        p.Text("PCR product size: ").Number(pair.second - pair.first + 1).Line("bp");
    }
    p.EndLine();
}

}  // namespace

void WriteReversePcrReport(std::ostream& out, const ReversePcrResult& result) {
    LinePrinter p(out);
    const ReversePcrParameters& v = result.parameters;
    // The title comes before the stamp here, the reverse of the primer list report's order.
    p.Line(report::ProgramTitle()).Line(report::DateTimeStamp()).EndLine();
    p.Line("Reverse in silico PCR (single primer products)");
    p.Text("Primer length:").Number(v.ReverseLen).Text("nt  Similarity:").Number(v.ReverseSim);
    p.Text("%  Mismatches at 3'-end:").Number(v.ReverseMis);
    p.Text(" Maximal PCR product length:").Number(v.ReverseProduct).EndLine();
    for (const SequencePairs& s : result.sequences) {
        p.EndLine().Line(std::string(81, '_'));
        p.StoredLine(s.Title);
        p.EndLine();
        // A sequence that was not searched also has no pairs, so it gets "NONE" too.
        if (s.pairs.empty()) p.Line("NONE");
        for (const SitePair& pair : s.pairs) PairBlock(p, s.Dna, pair);
    }
}

}  // namespace amplora::tools
