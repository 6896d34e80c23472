/*
 * Writes the in silico PCR report through one LinePrinter. For each sequence that has sites,
 * SiteSection prints the sites grouped by primer and then ProductSection prints each product as
 * its two sites and a size. Sites name their primer by a 1-based index into the result's primer
 * list, and products name their sites by 0-based indexes into the same sequence's sites, so both
 * must match the result they came from. SiteBlock and ProductSite share Span and TmAndSimilarity
 * for the position and Tm lines.
 */
#include "tools/insilico_report.hpp"

#include <string>

#include "report/line_printer.hpp"
#include "report/number_format.hpp"
#include "report/stamp.hpp"
#include "seq/alphabet.hpp"

namespace amplora::tools {
namespace {

using report::LinePrinter;

const std::string kRule(81, '_');

const char* Arrow(const SiteRecord& site) {
    return site.strand == oligo::SiteStrand::Direct ? "->" : "<=";
}

// The start position, the strand's arrow and the end position, as numbers.
void Span(LinePrinter& p, const SiteRecord& site) {
    p.Number(site.position).Text(Arrow(site)).Number(site.End());
}

// "Tm dimer=", the Tm, the degree label, " Similarity=", the similarity and "%".
void TmAndSimilarity(LinePrinter& p, const SiteRecord& site) {
    p.Text("Tm dimer=").Text(report::FormatNumber(site.tm, "##.0")).Text(report::kDegreeLabel);
    p.Text(" Similarity=").Number(site.similarity).Line("%");
}

// Prints one site's template, its position and a three-line alignment. A complementary-strand
// site's template is converted with kAntiSense under the primer so that the pair line lines up.
// The site number appears only when numbered is set.
void SiteBlock(LinePrinter& p, const SiteRecord& site, int32_t number, bool numbered) {
    p.Text("Find at site:");
    if (numbered) p.Text(" ").Number(number);
    p.Text(" 5'-").Line(site.templatePart);
    p.Text("Position: ");
    Span(p, site);
    p.EndLine();
    p.EndLine();
    if (site.strand == oligo::SiteStrand::Direct) {
        p.Text("  ").Text(site.primerPart).Line("->");
        p.Text("  ").Line(site.pairLine);
        p.Text("  ").Line(site.templatePart);
    } else {
        p.Text("<=").Line(site.primerPart);
        p.Text("  ").Line(site.pairLine);
        p.Text("  ").Line(seq::StrandConvert(site.templatePart, seq::kAntiSense));
    }
    p.EndLine();
    TmAndSimilarity(p, site);
    p.EndLine().EndLine();
}

// Prints a primer header each time the primer index changes, so one primer's sites must be
// adjacent in s.sites or the primer gets a second header. number runs across all primers of the
// sequence, so sites are numbered 1..N per sequence.
void SiteSection(LinePrinter& p, const InSilicoResult& r, const SequenceSites& s) {
    int32_t number = 0;
    for (size_t i = 0; i < s.sites.size();) {
        // The primer index is 1-based, hence the - 1.
        const ListedPrimer& primer = r.primers[static_cast<size_t>(s.sites[i].primer - 1)];
        p.StoredLine(primer.Title);
        p.Text(" 5'-").Line(primer.sequence);
        p.EndLine().Line(">");
        const int32_t current = s.sites[i].primer;
        for (; i < s.sites.size() && s.sites[i].primer == current; ++i) {
            // Site numbers are shown only when the run was not restricted to F/R pairs.
            SiteBlock(p, s.sites[i], ++number, !r.RFTest);
        }
    }
}

void ProductSite(LinePrinter& p, const InSilicoResult& r, const SiteRecord& site,
                 const std::string& sequenceName) {
    const ListedPrimer& primer = r.primers[static_cast<size_t>(site.primer - 1)];
    // The line starts with the primer's name and the sequence's name joined by "_", then ">".
    p.Text(seq::TitleToName(primer.Title)).Text("_").Text(sequenceName).Text(">");
    Span(p, site);
    p.Text(" ");
    TmAndSimilarity(p, site);
    p.Text("5'-").Line(primer.sequence);
}

void ProductSection(LinePrinter& p, const InSilicoResult& r, const SequenceSites& s) {
    p.EndLine().EndLine().EndLine().Line(kRule);
    p.Text("        In silico PCR (PCR product prediction) for: ");
    p.StoredLine(s.Title);
    p.Line(kRule).EndLine();
    const std::string name = seq::TitleToName(s.Title);
    for (const PcrProduct& product : s.products) {
        p.EndLine().EndLine();
        // upstream and downstream are 0-based indexes into this sequence's sites.
        ProductSite(p, r, s.sites[static_cast<size_t>(product.upstream)], name);
        ProductSite(p, r, s.sites[static_cast<size_t>(product.downstream)], name);
        p.Text("PCR product size: ").Number(product.size).Line("bp");
        p.EndLine();
    }
}

}  // namespace

void WriteInSilicoReport(std::ostream& out, const InSilicoResult& result) {
    LinePrinter p(out);
    p.Line(report::ProgramTitle()).Line(report::DateTimeStamp()).EndLine();
    for (const SequenceSites& s : result.sequences) {
        p.Line(kRule).Line("New Sequence");
        p.StoredLine(s.Title);
        // A sequence without sites gets NONE, and its product heading is not printed either.
        if (s.sites.empty()) {
            p.Line("NONE");
            continue;
        }
        SiteSection(p, result, s);
        ProductSection(p, result, s);
    }
}

}  // namespace amplora::tools
