#include "app/name_filters.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "app/workspace.hpp"
#include "report/stamp.hpp"
#include "seq/alphabet.hpp"

namespace amplora::app {
namespace {

using seq::SequenceRecord;
using seq::SequenceTable;

// Records between two progress updates and cancel checks; lines between two cancel checks.
constexpr int32_t kRecordsPerStep = 4096;
constexpr int64_t kLinesPerCheck = 1 << 16;

std::string_view SequenceOf(const SequenceRecord& record, seq::MoleculeType type) {
    return type == seq::MoleculeType::Protein ? record.Protein : record.Dna;
}

// Record numbers by a text of theirs, each list in ascending order.
class RecordIndex {
  public:
    void Add(std::string_view key, int32_t record) { lists_[key].push_back(record); }
    // The records whose text is `key`; empty when there is none.
    const std::vector<int32_t>& Find(std::string_view key) const {
        static const std::vector<int32_t> none;
        auto found = lists_.find(key);
        return found == lists_.end() ? none : found->second;
    }

  private:
    std::unordered_map<std::string_view, std::vector<int32_t>> lists_;
};

// One run of a filter: which records are removed, and the report written so far.
class FilterRun {
  public:
    FilterRun(const SequenceTable& table, seq::MoleculeType type, bool remove,
              base::Progress& progress)
        : table_(table),
          type_(type),
          remove_(remove),
          progress_(progress),
          removed_(static_cast<size_t>(table.Count()) + 1, 0) {
        for (int32_t i = 1; i <= table.Count(); ++i) {
            if (SequenceOf(table[i], type).empty()) removed_[static_cast<size_t>(i)] = 1;
        }
    }

    bool Removed(int32_t i) const { return removed_[static_cast<size_t>(i)] != 0; }

    // Record `written` goes to the report; `other` is removed when removal is on.
    void Found(int32_t written, int32_t other) {
        const SequenceRecord& record = table_[written];
        result_.Report += record.Title;
        result_.Report += SequenceOf(record, type_);
        result_.Report += "\r\n";
        if (++result_.Written % kLinesPerCheck == 0) base::ThrowIfCancelled(progress_);
        if (remove_) {
            removed_[static_cast<size_t>(other)] = 1;
            ++result_.Removed;
        }
    }

    // Called once per record visited, in list order.
    void Step(int32_t i) {
        if (i % kRecordsPerStep != 0) return;
        base::ThrowIfCancelled(progress_);
        progress_.SetValue(i);
    }

    NameFilterResult& Result() { return result_; }

  private:
    const SequenceTable& table_;
    seq::MoleculeType type_;
    bool remove_;
    base::Progress& progress_;
    std::vector<char> removed_;
    NameFilterResult result_;
};

// Modes 1 to 3: for each record i, in list order, every later record j that equals it (both
// not removed) writes i and removes j. The lists of equal records stand in for the test of
// every pair; a record found through two lists for the same i counts once.
void RunRepeats(const SequenceTable& table, seq::MoleculeType type, NameFilterMode mode,
                FilterRun& run) {
    const bool byTitle = mode != NameFilterMode::SameSequence;
    const bool bySequence = mode != NameFilterMode::SameTitle;
    // The antisense reverse of each record's own DNA: j matches i when it equals i's DNA.
    const bool antiReverse =
        mode == NameFilterMode::SameSequence && type == seq::MoleculeType::DnaRna;
    const int32_t count = table.Count();
    std::vector<std::string> reversed(antiReverse ? static_cast<size_t>(count) + 1 : 0);
    RecordIndex titles;
    RecordIndex sequences;
    RecordIndex reverses;
    for (int32_t i = 1; i <= count; ++i) {
        if (run.Removed(i)) continue;
        if (byTitle) titles.Add(table[i].Title, i);
        if (bySequence) sequences.Add(SequenceOf(table[i], type), i);
        if (antiReverse) {
            reversed[static_cast<size_t>(i)] = seq::StrandConvert(table[i].Dna, seq::kAntiReverse);
            reverses.Add(reversed[static_cast<size_t>(i)], i);
        }
    }
    std::vector<int32_t> lastPartner(static_cast<size_t>(count) + 1, 0);
    for (int32_t i = 1; i <= count; ++i) {
        run.Step(i);
        if (run.Removed(i)) continue;
        const std::vector<int32_t>* lists[2] = {};
        size_t listCount = 0;
        if (byTitle) lists[listCount++] = &titles.Find(table[i].Title);
        if (bySequence) lists[listCount++] = &sequences.Find(SequenceOf(table[i], type));
        if (antiReverse) lists[listCount++] = &reverses.Find(table[i].Dna);
        for (size_t l = 0; l < listCount; ++l) {
            const std::vector<int32_t>& list = *lists[l];
            for (auto j = std::upper_bound(list.begin(), list.end(), i); j != list.end(); ++j) {
                int32_t& partner = lastPartner[static_cast<size_t>(*j)];
                if (run.Removed(*j) || partner == i) continue;
                partner = i;
                run.Found(i, *j);
            }
        }
    }
}

bool TitleHas(std::string_view title, const std::string& word) {
    return !word.empty() && title.find(word) != std::string_view::npos;
}

// Modes 4 and 5: each record whose title holds every word (4) or at least one word (5) is
// written and removed.
void RunWords(const SequenceTable& table, const std::vector<std::string>& words, bool all,
              FilterRun& run) {
    for (int32_t i = 1; i <= table.Count(); ++i) {
        run.Step(i);
        if (run.Removed(i)) continue;
        std::string_view title = table[i].Title;
        auto has = [title](const std::string& word) { return TitleHas(title, word); };
        if (all ? std::all_of(words.begin(), words.end(), has)
                : std::any_of(words.begin(), words.end(), has)) {
            run.Found(i, i);
        }
    }
}

}  // namespace

NameFilterMode ChooseNameFilterMode(const NameFilterRequest& request) {
    if (request.NameExactly && request.SeqExactly) return NameFilterMode::SameTitleOrSequence;
    if (request.NameExactly) return NameFilterMode::SameTitle;
    if (request.SeqExactly) return NameFilterMode::SameSequence;
    if (!request.SqlTextEnabled || request.SqlText.empty()) return NameFilterMode::None;
    return request.ANDOption ? NameFilterMode::AllWords : NameFilterMode::AnyWord;
}

bool HasWork(const NameFilterRequest& request) {
    return !request.SqlTextEnabled || !request.SqlText.empty();
}

std::vector<std::string> SearchWords(std::string_view sqlText, std::string_view separator) {
    std::string text = seq::ToLower(sqlText);
    if (separator.empty()) return {text};
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        words.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    words.push_back(text.substr(start));
    return words;
}

NameFilterResult RunNameFilter(const SequenceTable& table, seq::MoleculeType type,
                               const NameFilterRequest& request,
                               const report::ReportOptions& options, base::Progress& progress) {
    FilterRun run(table, type, request.RemoveItem, progress);
    NameFilterResult& result = run.Result();
    if (options.ShowInfo) result.Report = report::StandardHeader() + "\r\n";
    progress.SetMaximum(table.Count());
    const NameFilterMode mode = ChooseNameFilterMode(request);
    switch (mode) {
        case NameFilterMode::None:
            break;
        case NameFilterMode::AllWords:
        case NameFilterMode::AnyWord:
            RunWords(table, SearchWords(request.SqlText, request.Separator),
                     mode == NameFilterMode::AllWords, run);
            break;
        default:
            RunRepeats(table, type, mode, run);
            break;
    }
    if (request.RemoveItem) {
        result.Remaining = SequenceTable(table.Capacity());
        for (int32_t i = 1; i <= table.Count(); ++i) {
            if (run.Removed(i)) continue;
            result.Remaining.Append(table[i]);
            result.RebuiltBox += " \r\n";
            result.RebuiltBox += table[i].Title;
            result.RebuiltBox += SequenceOf(table[i], type);
        }
    }
    progress.SetValue(table.Count());
    return std::move(result);
}

bool TakeRemainingRecords(Workspace& ws, NameFilterResult& result) {
    if (ws.OpenSpecial == 1 || ws.EditOrNot != 1) ws.Table() = std::move(result.Remaining);
    if (ws.OpenSpecial != 1) return true;
    // The count and length line of "Load to Memory" for the records left.
    int64_t total = 0;
    for (const seq::SequenceRecord& record : ws.Table())
        total += static_cast<int64_t>(record.Dna.size());
    ws.Status().Panel1 = ws.Table().Count() == 0 ? std::string()
                                                 : std::to_string(ws.Table().Count()) + " : " +
                                                       std::to_string(total) + "bp";
    return false;
}

}  // namespace amplora::app
