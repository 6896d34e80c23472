/*
 * Compares each sequence of a list with every later one, on its direct strand and on the other's
 * reverse strand, and writes a cluster report. RunClustering corrects the settings and prepares
 * both strands of every sequence through ClusterRun::Prepare. It then runs ClusterRun::Compare for
 * a batch of sequences on the task runner and writes the batch in sequence order with
 * ClusterRun::Write. Write numbers clusters with a counter shared across calls, so writes must
 * follow sequence order on one thread.
 */
#include "align/clustering.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "align/alignment_blocks.hpp"
#include "align/local_align.hpp"
#include "report/line_printer.hpp"
#include "report/stamp.hpp"
#include "seq/alphabet.hpp"

namespace amplora::align {
namespace {

constexpr int64_t kBlockWidth = 500;

// Every sequence prepared once on both strands.
struct Strands {
    std::unique_ptr<PreparedText> direct;
    std::unique_ptr<PreparedText> reverse;
};

// The alignments of sequence i with one later sequence: direct, then reverse.
struct PairFound {
    int32_t j = 0;
    std::array<std::vector<AlignRecord>, 2> found;
};

class ClusterRun {
  public:
    ClusterRun(const seq::SequenceTable& list, seq::MoleculeType molecule,
               const ClusterSettings& settings)
        : list_(list), protein_(molecule == seq::MoleculeType::Protein), settings_(settings) {
        // Protein text takes precedence: ClustPurin only chooses between the two nucleotide
        // variants.
        variant_ = protein_              ? AlignVariant::Protein
                   : settings.ClustPurin ? AlignVariant::PurPyr
                                         : AlignVariant::Dna;
        // One slot per sequence, reached at i - 1 because sequence numbers are 1-based.
        strands_.resize(static_cast<size_t>(list.Count()));
    }

    // Prepares sequence i (1-based) on both strands.
    void Prepare(int32_t i) {
        const std::string& text = Text(i);
        // Protein letters are simply reversed; nucleotide text is converted to the antisense
        // reverse strand.
        std::string reverse = protein_ ? std::string(text.rbegin(), text.rend())
                                       : seq::StrandConvert(text, seq::kAntiReverse);
        Strands& s = strands_[static_cast<size_t>(i - 1)];
        s.direct = std::make_unique<PreparedText>(text, variant_, settings_.wSize);
        s.reverse = std::make_unique<PreparedText>(std::move(reverse), variant_, settings_.wSize);
    }

    // The pairs of sequence i with a later sequence that found at least one alignment.
    std::vector<PairFound> Compare(int32_t i) const {
        std::vector<PairFound> pairs;
        // Only i's direct strand is needed: pairing it with the other's reverse strand covers the
        // opposite orientation.
        const PreparedText& first = *strands_[static_cast<size_t>(i - 1)].direct;
        for (int32_t j = i + 1; j <= list_.Count(); ++j) {
            const Strands& other = strands_[static_cast<size_t>(j - 1)];
            PairFound pair;
            pair.j = j;
            Align(first, *other.direct, pair.found[0]);
            Align(first, *other.reverse, pair.found[1]);
            // Pairs with no alignment on either strand are left out, so Write sees only pairs with
            // something to report.
            if (!pair.found[0].empty() || !pair.found[1].empty()) pairs.push_back(std::move(pair));
        }
        return pairs;
    }

    // Writes sequence i's part of the report.
    void Write(report::LinePrinter& p, int32_t i, const std::vector<PairFound>& pairs) {
        p.EndLine().EndLine();
        // The cluster header is written lazily, before the first non-empty record set, so a
        // sequence with no alignment adds only the two line ends above.
        bool opened = false;
        for (const PairFound& pair : pairs) {
            for (int direction = 0; direction < 2; ++direction) {
                const std::vector<AlignRecord>& records = pair.found[direction];
                if (records.empty()) continue;
                if (!opened) {
                    OpenCluster(p, i);
                    opened = true;
                }
                const Strands& other = strands_[static_cast<size_t>(pair.j - 1)];
                p.EndLine().Text(list_[pair.j].Title);
                if (direction == 1) p.Text("<-").EndLine();
                if (settings_.SeqExtract) {
                    p.Line(direction == 0 ? other.direct->Text() : other.reverse->Text());
                    p.EndLine();
                }
                // With alignments hidden, Align has already cut each set to one record, which here
                // only proves the match.
                if (!settings_.YesAlign) continue;
                for (const AlignRecord& record : records) {
                    p.EndLine();
                    WriteAlignmentBlocks(p, record, false, {record.Start1}, {record.Start2},
                                         kBlockWidth);
                }
            }
        }
    }

  private:
    const std::string& Text(int32_t i) const { return protein_ ? list_[i].Protein : list_[i].Dna; }

    void Align(const PreparedText& first, const PreparedText& second,
               std::vector<AlignRecord>& found) const {
        LocalAlignVariant(variant_, settings_.SecFilter, first, second, settings_.fSize,
                          settings_.wSize, settings_.SimilarText, settings_.gSize, found);
        // Keeping only the first record is enough when alignments are hidden, since only whether
        // any exists is used.
        if (!settings_.YesAlign && !found.empty()) found.resize(1);
    }

    void OpenCluster(report::LinePrinter& p, int32_t i) {
        ++clusters_;
        p.EndLine().Line(std::string(62, '-'));
        p.Text(" Cluster n =").Number(clusters_).Text(" by ").StoredLine(list_[i].Title);
        p.EndLine();
        if (settings_.SeqExtract) {
            p.Text(list_[i].Title).Line(Text(i)).EndLine();
        }
    }

    const seq::SequenceTable& list_;
    bool protein_;
    const ClusterSettings& settings_;
    AlignVariant variant_ = AlignVariant::Dna;
    std::vector<Strands> strands_;
    int32_t clusters_ = 0;
};

}  // namespace

std::vector<SettingCorrection> CorrectClusterSettings(ClusterSettings& s) {
    std::vector<SettingCorrection> made;
    auto set = [&made](const char* box, int32_t& field, int64_t value) {
        // Values are clamped to INT32_MAX, e.g. a word size of 2147483647 gives a filter length of
        // 2147483648, stored as 2147483647.
        field = static_cast<int32_t>(std::min<int64_t>(value, INT32_MAX));
        made.push_back({box, std::to_string(field)});
    };
    // Each check uses the values corrected before it: wSize 0 and fSize 3 give wSize 10, then
    // fSize 11, while SecFilter 30 stays.
    if (s.wSize < 1) set("wSize", s.wSize, 10);
    if (s.gSize < 1) set("gSize", s.gSize, 20);
    if (s.fSize < s.wSize) set("fSize", s.fSize, int64_t{s.wSize} + 1);
    if (s.SecFilter < s.fSize) set("SecFilter", s.SecFilter, int64_t{s.fSize} + 1);
    return made;
}

void RunClustering(std::ostream& out, const seq::SequenceTable& table, seq::MoleculeType molecule,
                   ClusterSettings settings, base::Progress& progress, int32_t workers,
                   const TaskRunner& runner) {
    if (table.Count() == 0) return;
    CorrectClusterSettings(settings);
    // A list of one sequence is compared with a copy of itself, made in the run's own list.
    seq::SequenceTable copied;
    if (table.Count() == 1) {
        copied.Append(table[1]);
        copied.Append(table[1]);
    }
    // Later code reads only this reference, so the copy must live as long as the run.
    const seq::SequenceTable& list = table.Count() == 1 ? copied : table;
    const int32_t count = list.Count();
    progress.SetMaximum(count);
    progress.SetValue(1);
    report::LinePrinter p(out);
    p.Text(report::StandardHeader());

    ClusterRun run(list, molecule, settings);
    // Every sequence is prepared before any comparison, because Compare reads the strands of all
    // later sequences.
    RunTasks(runner, count, [&](int32_t i) { run.Prepare(i + 1); });
    // Sequences are compared in batches on the workers and written in order after each batch,
    // so the report does not depend on the number of workers.
    const int32_t last = count - 1;
    // With 3 workers the batch is 12; for 30 sequences the batches start at 1, 13 and 25, with
    // sizes 12, 12 and 5.
    const int32_t batch = std::max(workers, 1) * 4;
    std::vector<std::vector<PairFound>> found(static_cast<size_t>(batch));
    for (int32_t first = 1; first <= last; first += batch) {
        const int32_t size = std::min(batch, last - first + 1);
        base::ThrowIfCancelled(progress);
        RunTasks(runner, size,
                 [&](int32_t k) { found[static_cast<size_t>(k)] = run.Compare(first + k); });
        for (int32_t k = 0; k < size; ++k) {
            run.Write(p, first + k, found[static_cast<size_t>(k)]);
            // Clearing frees the batch's records before the next batch reuses the slot.
            found[static_cast<size_t>(k)].clear();
        }
        // Progress reports the last sequence of the batch as done.
        progress.SetValue(first + size - 1);
    }
}

}  // namespace amplora::align
