/*
 * Builds the three outputs of a finished RepeatSearchResult: the text report through a
 * LinePrinter, the XML report and the overview picture. Each walks the result's sequences in order
 * and hands every repeat block and the simple-repeat result to the per-block and simple-repeat
 * writers. The text path builds a BlockLayout that carries the sequence length, output width and
 * free-sequence switch down to each block.
 */
#include "repeats/repeat_report.hpp"

#include "repeats/repeat_block_report.hpp"
#include "repeats/simple_repeats_report.hpp"
#include "report/line_printer.hpp"
#include "report/stamp.hpp"
#include "report/xml_writer.hpp"

namespace amplora::repeats {
namespace {

void WriteParameters(report::LinePrinter& p, const RepeatParameters& parameters) {
    p.EndLine();
    p.Text("Initial Searching Word Size (bp)=").Number(parameters.wordSize).EndLine();
    p.Text("Filter Minimal String Length (bp)=").Number(parameters.filterLength).EndLine();
    p.Text("Minimal Alignment String Length (bp)=").Number(parameters.minimalLength).EndLine();
    p.Text("Maximal Gap Size Between Strings (bp)=").Number(parameters.gap).EndLine();
    p.Text("Minimal Local Similarity (%)=").Number(parameters.similarity).EndLine();
    p.EndLine();
}

void WriteSequence(report::LinePrinter& p, const SequenceRepeats& sequence,
                   const RepeatSearchResult& result) {
    p.EndLine().Text(sequence.Title);
    // The title line is ended only if printing it left the printer mid-line; then exactly one
    // empty line follows before the blocks.
    if (p.Column() != 0) p.EndLine();
    p.EndLine();
    const BlockLayout layout{sequence.length, result.parameters.outputWidth, result.showFreeSeq};
    for (const auto& block : sequence.blocks) WriteBlockText(p, block, layout);
    if (sequence.simple) WriteSimpleRepeatsText(p, *sequence.simple);
}

}  // namespace

void WriteRepeatReport(std::ostream& out, const RepeatSearchResult& result) {
    report::LinePrinter p(out);
    p.Line(report::ProgramTitle()).Line(report::DateTimeStamp());
    if (!result.databaseStatus.empty()) {
        p.EndLine().Line("Database: " + result.databaseStatus).EndLine();
    }
    // The parameter lines appear once for the whole report, before any sequence, and only when an
    // orientation is ticked; a search with only simple repeats prints none.
    if (result.anyBlock) WriteParameters(p, result.parameters);
    for (const auto& sequence : result.sequences) {
        // An empty sequence is skipped entirely, including its title.
        if (sequence.length > 0) WriteSequence(p, sequence, result);
    }
}

void WriteRepeatXml(std::ostream& out, const RepeatSearchResult& result) {
    report::XmlWriter x(out);
    x.Declaration();
    x.Open("repeats");
    for (const auto& sequence : result.sequences) {
        // There is no per-sequence element: the elements of all sequences follow one another
        // directly inside <repeats>.
        for (const auto& block : sequence.blocks) WriteBlockXml(out, block);
        if (sequence.simple) WriteSimpleRepeatsXml(out, *sequence.simple);
    }
    x.Close("repeats");
}

OverviewPicture DrawOverview(const RepeatSearchResult& result) {
    OverviewPicture picture;
    if (result.sequences.empty()) return picture;
    // Only the last sequence is drawn, and its length sets the ruler; if that sequence is empty
    // the picture is started with length 0 and nothing is drawn on it.
    const SequenceRepeats& last = result.sequences.back();
    picture.Start(last.length);
    for (const auto& block : last.blocks) DrawBlock(picture, block, last.length);
    if (last.simple) DrawSimpleRepeats(picture, *last.simple);
    return picture;
}

}  // namespace amplora::repeats
