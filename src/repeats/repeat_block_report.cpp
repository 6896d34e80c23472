/*
 * Writes one repeat block three ways: as text alignments or gap-free sequences, as XML elements,
 * and as strokes on the overview picture. Blocks without records write nothing to text or XML. The
 * mirrored kinds number their first copy from the sequence end, and both the text and the picture
 * apply this.
 */
#include "repeats/repeat_block_report.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "align/alignment_blocks.hpp"
#include "align/local_align.hpp"
#include "report/number_format.hpp"
#include "report/xml_writer.hpp"

namespace amplora::repeats {
namespace {

constexpr const char* kRule = "---------------------------------";
// Indexed by the BlockKind value, one colour per orientation.
constexpr PictureColor kBlockColors[] = {{0, 0, 255}, {200, 0, 200}, {230, 120, 0}, {120, 60, 0}};
constexpr int32_t kCopyThickness = 40;

int64_t Letters(std::string_view row) {
    // Counts letters without gaps: "a-tg" has 3.
    return static_cast<int64_t>(row.size()) - std::count(row.begin(), row.end(), '-');
}

std::string Percent(float similarity) {
    return report::FormatNumber(static_cast<float>(100 * similarity), "###,0");
}

void WriteAlignment(report::LinePrinter& p, const align::AlignRecord& record, bool mirrored,
                    const BlockLayout& layout) {
    p.Line(">");
    // Mirrored numbering counts from the end: length 100 and Start1 10 give 91.
    const align::RowNumbering first{
        mirrored ? layout.sequenceLength - record.Start1 + 1 : record.Start1, mirrored};
    align::WriteAlignmentBlocks(p, record, false, first, {record.Start2}, layout.outputWidth);
}

void WriteFreeSequence(report::LinePrinter& p, const align::AlignRecord& record) {
    p.Text(">").Number(record.Start1).Text(align::RemoveGaps(record.Seq1)).EndLine();
    p.Text(">").Number(record.Start2).Text(align::RemoveGaps(record.Seq2)).EndLine();
    p.EndLine();
}

}  // namespace

void WriteBlockText(report::LinePrinter& p, const RepeatBlock& block, const BlockLayout& layout) {
    if (block.records.empty()) return;
    p.Line(kRule).Line(BlockTitle(block.kind)).EndLine();
    const bool mirrored = MirroredNumbering(block.kind);
    for (const auto& record : block.records) {
        if (layout.showFreeSequence) {
            WriteFreeSequence(p, record);
        } else {
            WriteAlignment(p, record, mirrored, layout);
        }
    }
    // The time line follows the records, even when it is 0 under SOURCE_DATE_EPOCH.
    p.EndLine().Line(report::FormatNumber(block.seconds, "##0.####") + "sec").EndLine();
}

void WriteBlockXml(std::ostream& out, const RepeatBlock& block) {
    if (block.records.empty()) return;
    report::XmlWriter x(out);
    out << " <title> " << BlockTitle(block.kind) << " </title>\r\n";
    x.Open("sequences-list");
    for (const auto& record : block.records) {
        x.Element("position", std::to_string(record.Start1));
        x.Element("up", align::RemoveGaps(record.Seq1));
        x.Element("position", std::to_string(record.Start2));
        x.Element("down", align::RemoveGaps(record.Seq2));
        // The similarity is a fraction, printed here multiplied by 100.
        x.Element("Similarity", Percent(record.Similarity));
    }
    x.Close("sequences-list");
}

void DrawBlock(OverviewPicture& picture, const RepeatBlock& block, int64_t sequenceLength) {
    const PictureColor color = kBlockColors[static_cast<int32_t>(block.kind)];
    const double rowHeight =
        static_cast<double>(picture.Height()) / static_cast<double>(block.engineCount + 2);
    const bool mirrored = MirroredNumbering(block.kind);
    for (size_t r = 0; r < block.records.size(); ++r) {
        const align::AlignRecord& record = block.records[r];
        const double y =
            static_cast<double>(block.firstReported + static_cast<int64_t>(r)) * rowHeight - 25;
        const int64_t letters1 = Letters(record.Seq1);
        const int64_t from1 = mirrored ? sequenceLength - record.Start1 + 1 : record.Start1;
        // A mirrored copy runs downwards: length 100, Start1 10 and 5 letters give 91 down to 87,
        // which MarkStretch accepts in either order.
        const int64_t to1 = mirrored ? from1 - letters1 + 1 : from1 + letters1 - 1;
        picture.MarkStretch(from1, to1, y, color, kCopyThickness);
        picture.MarkStretch(record.Start2, record.Start2 + Letters(record.Seq2) - 1, y, color,
                            kCopyThickness);
    }
}

}  // namespace amplora::repeats
