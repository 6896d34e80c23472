/*
 * Runs the alignment search: reads the query box, gives its status text, and aligns each query
 * against the joined list. FastSearch corrects the settings, writes the header, and builds
 * ListText and PreparedText once, sharing them through a SearchContext. Queries are aligned in
 * parallel batches into `found` and then written in order by one SearchReportWriter, which also
 * gathers the capital stretches. UppercaseListText rebuilds the same ListText to apply those
 * stretches, so it needs the list and molecule the search used.
 */
#include "align/alignment_search.hpp"

#include <algorithm>
#include <cctype>

#include "align/list_text.hpp"
#include "align/search_report.hpp"
#include "report/line_printer.hpp"
#include "report/stamp.hpp"
#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"
#include "seq/translation.hpp"

namespace amplora::align {
namespace {

// Called after CorrectSearchSettings, so the header shows the corrected values; the parameters and
// their closing empty line appear only with ShowParametr.
void WriteHeader(std::string& out, const SearchSettings& s, const report::ReportOptions& options) {
    report::LinePrinter p(out);
    if (options.ShowInfo) p.Line(report::ProgramTitle()).EndLine();
    if (!options.ShowParametr) return;
    p.Text("Initial Searching Word Size (bp)=").Number(s.wSize).EndLine();
    p.Text("Filter Minimal String Length (bp)=").Number(s.fSize).EndLine();
    p.Text("Minimal Alignment String Length (bp)=").Number(s.SecFilter).EndLine();
    p.Text("Maximal Gap Size Between Strings (bp)=").Number(s.gSize).EndLine();
    p.Text("Minimal Local Similarity (%)=").Number(s.SimilarText).EndLine();
    p.EndLine();
}

// The minimal alignment length each query runs with: a query not longer than the current
// length lowers it to its own length - 1 for itself and every later query.
std::vector<int32_t> MinimalLengths(const seq::SequenceTable& queries, int32_t minLength) {
    // The lowering carries forward: a minimum of 50 with queries of lengths 80, 30 and 60 gives
    // 50, 29, 29, and an empty query gives -1.
    std::vector<int32_t> lengths;
    lengths.reserve(static_cast<size_t>(queries.Count()));
    for (const seq::SequenceRecord& query : queries) {
        const int64_t length = static_cast<int64_t>(query.Dna.size());
        if (length <= minLength) minLength = static_cast<int32_t>(length - 1);
        lengths.push_back(minLength);
    }
    return lengths;
}

// For protein the purine/pyrimidine switch is ignored.
AlignVariant VariantFor(seq::MoleculeType molecule, bool purPyr) {
    if (molecule == seq::MoleculeType::Protein) return AlignVariant::Protein;
    return purPyr ? AlignVariant::PurPyr : AlignVariant::Dna;
}

}  // namespace

seq::SequenceTable ReadQueries(std::string_view text, seq::MoleculeType molecule) {
    seq::SequenceTable queries;
    // A blank box gives an empty table without reading.
    if (seq::TrimBlanks(text).empty()) return queries;
    int32_t format = 0;
    seq::ReadSequences(text, queries, format);
    for (int32_t i = 1; i <= queries.Count(); ++i) {
        seq::SequenceRecord& record = queries[i];
        std::string dna;
        // CleanSequence reads `Dna` before it is replaced, so the protein back-translation starts
        // from the cleaned text.
        record.Protein = seq::CleanSequence(record.Dna, dna);
        record.Dna = molecule == seq::MoleculeType::Protein ? seq::BackTranslate(record.Protein)
                                                            : std::move(dna);
    }
    return queries;
}

// The protein form has two blanks after the colon, as in the header's example.
std::string QueryStatus(const seq::SequenceTable& queries, seq::MoleculeType molecule) {
    int64_t dna = 0;
    int64_t protein = 0;
    for (const seq::SequenceRecord& record : queries) {
        dna += static_cast<int64_t>(record.Dna.size());
        protein += static_cast<int64_t>(record.Protein.size());
    }
    const std::string count = std::to_string(queries.Count());
    if (molecule == seq::MoleculeType::Protein) {
        return count + " :  DNA: " + std::to_string(dna) + "   Protein: " + std::to_string(protein);
    }
    return count + " : DNA: " + std::to_string(dna);
}

SearchResult FastSearch(const seq::SequenceTable& list, const seq::SequenceTable& queries,
                        seq::MoleculeType molecule, SearchSettings settings,
                        const report::ReportOptions& options, base::Progress& progress,
                        int32_t workers, const TaskRunner& runner) {
    SearchResult result;
    // Returns before the header is written, so the report stays empty.
    if (queries.Count() == 0 || list.Count() == 0) return result;
    CorrectSearchSettings(settings);
    WriteHeader(result.report, settings, options);
    const ListText listText(list, molecule);
    const AlignVariant variant = VariantFor(molecule, settings.PUPy);
    const PreparedText prepared(listText.Text(), variant, settings.wSize);
    const SearchContext search{listText, prepared, molecule, variant, settings};
    const std::vector<int32_t> minLengths = MinimalLengths(queries, settings.SecFilter);
    // The maximum is at least 2, so the starting value 1 never fills the bar for a single query.
    progress.SetMaximum(std::max(queries.Count(), 2));
    progress.SetValue(1);

    SearchReportWriter writer(search, result.report);
    const int32_t count = queries.Count();
    // Queries are aligned in batches on the workers and written in order after each batch,
    // so the report does not depend on the number of workers.
    const int32_t batch = std::max(workers, 1) * 8;
    // The slots are reused by every batch and cleared after writing to free each batch's
    // alignments. `queries` is 1-based while `minLengths` and `found` are 0-based.
    std::vector<QueryAlignments> found(static_cast<size_t>(std::min(batch, count)));
    for (int32_t first = 0; first < count; first += batch) {
        const int32_t size = std::min(batch, count - first);
        // Cancellation is checked only between batches, so a started batch runs to its end.
        base::ThrowIfCancelled(progress);
        // With 4 workers the batch is 32, so 70 queries run as 32, 32 and 6. Each task writes only
        // its own slot of `found`.
        RunTasks(runner, size, [&](int32_t i) {
            found[static_cast<size_t>(i)] =
                AlignQuery(search, queries[first + i + 1], minLengths[first + i]);
        });
        for (int32_t i = 0; i < size; ++i) {
            writer.Query(queries[first + i + 1], found[static_cast<size_t>(i)]);
            found[static_cast<size_t>(i)] = QueryAlignments();
        }
        progress.SetValue(first + size);
    }
    result.capitals = std::move(writer.Capitals());
    return result;
}

std::string UppercaseListText(const seq::SequenceTable& list, seq::MoleculeType molecule,
                              const std::vector<CapitalStretch>& capitals) {
    // A stretch is clipped to the text: start 0 with length 3 covers letters 1 and 2, and length 0
    // covers nothing. Only a to z are changed.
    std::string text = ListText(list, molecule).Text();
    const int64_t size = static_cast<int64_t>(text.size());
    for (const CapitalStretch& stretch : capitals) {
        const int64_t first = std::max<int64_t>(stretch.start, 1);
        const int64_t last = std::min<int64_t>(stretch.start + stretch.length - 1, size);
        for (int64_t i = first; i <= last; ++i) {
            char& c = text[static_cast<size_t>(i - 1)];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

}  // namespace amplora::align
