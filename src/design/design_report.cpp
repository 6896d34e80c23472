/*
 * Writes the text report of a design result: an opening with the optional standard header and the
 * title, the group heading, one section per sequence, the multiplex list of sequences without
 * pairs, and the closing lines. Every writer wraps the stream in a LinePrinter, which supplies the
 * line ends, and only reads the result. Within a section, FiguresCache formats each candidate's
 * figures line once. The same cache serves both the primer list and the combinations, because a
 * combination's Left and Right are indices into the same vectors. WriteDesignReport may format
 * sections on worker threads into separate buffers and then writes them out in sequence order.
 */
#include "design/design_report.hpp"

#include <sstream>
#include <string>
#include <vector>

#include "base/parallel_for.hpp"
#include "base/progress.hpp"
#include "design/primer_names.hpp"
#include "report/line_printer.hpp"
#include "report/number_format.hpp"
#include "report/stamp.hpp"

namespace amplora::design {
namespace {

using report::FormatNumber;
using report::LinePrinter;

constexpr const char* kReportTitle = "              PCR Primer Selection Results";

// The heading ends in an open parenthesis; the caller prints the candidate count and the closing
// parenthesis after it.
std::string ListHeading(bool leftSide, bool inverse) {
    if (leftSide) {
        return inverse ? "Selected Left Primers (Reverse) for Inverse PCR: ("
                       : "Selected Left Primers (Forward) for Regular PCR: (";
    }
    return inverse ? "Selected Right Primers (Reverse) for Inverse PCR: ("
                   : "Selected Right Primers (Forward) for Regular PCR: (";
}

// ">" + name + the temperatures, CG%, weight, length and quality of a primer, without the
// line end.
std::string PrimerFigures(const PrimerCandidate& primer) {
    const std::string_view degrees = report::kDegreeLabel;
    std::string text;
    LinePrinter line(text);
    // The text always starts with ">", so it is never empty; FiguresCache relies on this to tell a
    // formatted slot from an unformatted one.
    line.Text(">")
        .Text(PrimerName(primer))
        .Text(" Tm=")
        .Text(FormatNumber(primer.Tm, "##.0"))
        .Text(degrees)
        .Text(" Tm(10)=")
        .Text(FormatNumber(primer.Tm10, "##.0"))
        .Text(degrees)
        .Text(" CG%=")
        .Text(FormatNumber(primer.CG, "##.0"))
        .Text(" MW=")
        .Text(FormatNumber(primer.MW, "###.0"))
        .Text(" ")
        .Number(primer.Sequence.size())
        .Text("bp:")
        .Text(" PCR efficiency (quality)=")
        .Text(std::to_string(primer.Quality));
    return text;
}

// The figures of a side's primers, each formatted once however many combinations show it.
class FiguresCache {
  public:
    // Keeps a reference to the primer vector, which must outlive the cache; texts_ has one slot
    // per primer, so its indices match the vector's.
    explicit FiguresCache(const std::vector<PrimerCandidate>& primers)
        : primers_(primers), texts_(primers.size()) {}

    const std::string& Of(size_t i) {
        // An empty slot means not yet formatted, and `i` must be a valid primer index. The cache
        // has no locking; each section builds its own in WriteSequenceSection.
        if (texts_[i].empty()) texts_[i] = PrimerFigures(primers_[i]);
        return texts_[i];
    }

  private:
    const std::vector<PrimerCandidate>& primers_;
    std::vector<std::string> texts_;  // empty until formatted
};

// The primer line of a list (ends in " \r\n"), its sequence line and an empty line.
void WriteListedPrimer(LinePrinter& line, const std::string& figures,
                       const PrimerCandidate& primer) {
    line.Text(figures).Line(" ");
    line.Text("5'-").Line(primer.Sequence);
    line.EndLine();
}

// The primer line of a combination (no trailing blank), its sequence line and an empty line.
void WriteCombinedPrimer(LinePrinter& line, const std::string& figures,
                         const PrimerCandidate& primer) {
    line.Line(figures);
    line.Text("5'-").Line(primer.Sequence);
    line.EndLine();
}

void WriteAnnealingTemperature(LinePrinter& line, float ta) {
    line.Line("The Optimal Annealing Temperature of PCR = " + FormatNumber(ta, "##.0") +
              report::kDegreeLabel);
}

}  // namespace

void WriteReportOpening(std::ostream& out, const report::ReportOptions& options) {
    if (options.ShowInfo) out << report::StandardHeader();
    LinePrinter(out).Line(kReportTitle);
}

void WriteGroupHeading(std::ostream& out, const DesignResult& result) {
    // Only group-specific runs over two or more sequences get the heading; a single sequence or
    // any other mode writes nothing.
    if (result.Mode != PanelMode::GroupSpecific || result.SequenceCount < 2) return;
    LinePrinter line(out);
    line.EndLine();
    line.Line("The group-specific PCR primers and combinations for all these sequences:");
    line.EndLine().EndLine();
}

namespace {

void WritePrimerListWith(std::ostream& out, const SequenceDesign& sequence, bool leftSide,
                         FiguresCache& figures) {
    const auto& primers = leftSide ? sequence.LeftPrimers : sequence.RightPrimers;
    const std::string& missingSite =
        leftSide ? sequence.LeftMissingSnpSite : sequence.RightMissingSnpSite;
    // The SNP note is written only for a side without candidates, and such a side then stops here
    // without rules or heading.
    if (primers.empty() && !missingSite.empty()) {
        LinePrinter(out).Line("The SNP site " + missingSite +
                              " does not occur in this sequence: no " +
                              (leftSide ? "left" : "right") + " primers.");
    }
    if (primers.empty()) return;
    const std::string rule(86, '-');
    LinePrinter line(out);
    line.Line(rule);
    // The count is the size of the vector, so candidates cleared by group-specific marking (empty
    // Sequence) are counted but not listed below.
    line.Text(ListHeading(leftSide, sequence.Inverse)).Number(primers.size()).Line(")");
    line.Line(rule);
    // With the side's report switch off, the framed heading and count still appear, but no primer
    // lines follow.
    if (!(leftSide ? sequence.ReportLeft : sequence.ReportRight)) return;
    for (size_t i = 0; i < primers.size(); ++i) {
        // The cache index is the candidate's index, the same index that combinations use.
        if (!primers[i].Sequence.empty()) WriteListedPrimer(line, figures.Of(i), primers[i]);
    }
}

}  // namespace

void WritePrimerList(std::ostream& out, const SequenceDesign& sequence, bool leftSide) {
    FiguresCache figures(leftSide ? sequence.LeftPrimers : sequence.RightPrimers);
    WritePrimerListWith(out, sequence, leftSide, figures);
}

namespace {

void WriteCombinationWith(std::ostream& out, const SequenceDesign& sequence,
                          const Combination& combination, FiguresCache& left, FiguresCache& right) {
    LinePrinter line(out);
    line.EndLine().EndLine();
    if (combination.Inverse) {
        line.Line("_________________iPCR___________________________");
        line.Text("   Compatible combination of iPCR pair primers  =");
    } else {
        line.Line(std::string(48, '_'));
        line.Text("      Compatible combination of pair primers  =");
    }
    line.Number(combination.Number).EndLine();
    // Left and Right must index existing candidates of this sequence; they pick both the primer
    // and its cached figures.
    const auto l = static_cast<size_t>(combination.Left);
    const auto r = static_cast<size_t>(combination.Right);
    WriteCombinedPrimer(line, left.Of(l), sequence.LeftPrimers[l]);
    WriteCombinedPrimer(line, right.Of(r), sequence.RightPrimers[r]);
    // An inverse combination has product length 0, so its length line is left out.
    if (!combination.Inverse) {
        line.Text("Length of PCR Product=").Number(combination.ProductLength).EndLine();
    }
    WriteAnnealingTemperature(line, combination.Ta);
}

}  // namespace

void WriteCombination(std::ostream& out, const SequenceDesign& sequence,
                      const Combination& combination) {
    FiguresCache left(sequence.LeftPrimers), right(sequence.RightPrimers);
    WriteCombinationWith(out, sequence, combination, left, right);
}

void WriteSequenceSection(std::ostream& out, const SequenceDesign& sequence) {
    LinePrinter line(out);
    line.EndLine();
    // The stored title already ends in " \r\n", so it is written as it is; the EndLine after it
    // adds an empty line.
    out << sequence.Title;
    line.EndLine();
    // One cache per side serves both the list and the combinations, so a primer that is both
    // listed and paired is formatted only once.
    FiguresCache left(sequence.LeftPrimers), right(sequence.RightPrimers);
    WritePrimerListWith(out, sequence, true, left);
    line.EndLine().EndLine();
    WritePrimerListWith(out, sequence, false, right);
    line.EndLine().EndLine();
    // NoPairs is false when the title turned combinations off, so no message is written in that
    // case.
    if (sequence.NoPairs()) {
        line.EndLine().Line("No primer pairs found for this sequence.").EndLine();
    }
    for (const Combination& combination : sequence.Combinations) {
        WriteCombinationWith(out, sequence, combination, left, right);
    }
    line.EndLine().EndLine();
}

void WriteSequencesWithoutPairs(std::ostream& out, const DesignResult& result) {
    if (result.Mode != PanelMode::Multiplex) return;
    LinePrinter line(out);
    for (const SequenceDesign& sequence : result.Sequences) {
        // This tests only for an empty combination list, so a sequence whose title turned
        // combinations off is also named here.
        if (!sequence.Combinations.empty()) continue;
        line.EndLine();
        line.Line("Sequence " + sequence.Title + " no primer pairs found.");
        line.EndLine();
    }
}

void WriteReportClosing(std::ostream& out) {
    LinePrinter(out).EndLine().EndLine();
}

void WriteDesignReport(std::ostream& out, const DesignResult& result,
                       const report::ReportOptions& options, int32_t threads) {
    WriteReportOpening(out, options);
    WriteGroupHeading(out, result);
    const auto count = static_cast<int32_t>(result.Sequences.size());
    // WorkerCount decides from the requested threads and the number of sections; with one worker
    // or none, sections go straight to `out`.
    const int32_t workers = base::WorkerCount(threads, count);
    if (workers <= 1) {
        for (const SequenceDesign& sequence : result.Sequences) {
            WriteSequenceSection(out, sequence);
        }
    } else {
        // Each index writes only its own stream and its own slot. Writing the slots afterwards in
        // index order keeps the text identical to the single-threaded path.
        std::vector<std::string> sections(result.Sequences.size());
        base::NullProgress never;
        base::ParallelFor(count, workers, never, [&](int32_t i) {
            std::ostringstream section;
            WriteSequenceSection(section, result.Sequences[static_cast<size_t>(i)]);
            sections[static_cast<size_t>(i)] = std::move(section).str();
        });
        for (const std::string& section : sections) {
            out.write(section.data(), static_cast<std::streamsize>(section.size()));
        }
    }
    WriteSequencesWithoutPairs(out, result);
    WriteReportClosing(out);
}

}  // namespace amplora::design
