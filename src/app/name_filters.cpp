#include "app/name_filters.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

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

// A hash of the `length` bytes byteAt(0) .. byteAt(length - 1), taken eight at a time, so that
// a text never built (the antisense reverse of a record) hashes as it would.
template <typename ByteAt>
uint64_t HashBytes(size_t length, ByteAt byteAt) {
    uint64_t h = 0x9e3779b97f4a7c15ULL ^ length;
    for (size_t at = 0; at < length; at += 8) {
        uint64_t word = 0;
        const size_t end = std::min(at + 8, length);
        for (size_t i = at; i < end; ++i) word |= uint64_t{byteAt(i)} << (8 * (i - at));
        h = (h ^ word) * 0xbf58476d1ce4e5b9ULL;
        h ^= h >> 31;
    }
    return h;
}

uint64_t HashOf(std::string_view text) {
    return HashBytes(text.size(), [text](size_t i) { return static_cast<uint8_t>(text[i]); });
}

// ComplementBase of every byte.
std::array<char, 256> ComplementTable() {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[static_cast<size_t>(c)] = seq::ComplementBase(static_cast<char>(c));
    }
    return table;
}

// The hash of StrandConvert(dna, kAntiReverse), without building it.
uint64_t AntiReverseHash(std::string_view dna, const std::array<char, 256>& complement) {
    const size_t n = dna.size();
    return HashBytes(n, [&](size_t i) {
        return static_cast<uint8_t>(complement[static_cast<uint8_t>(dna[n - 1 - i])]);
    });
}

// True when `text` equals StrandConvert(dna, kAntiReverse).
bool IsAntiReverse(std::string_view text, std::string_view dna,
                   const std::array<char, 256>& complement) {
    if (text.size() != dna.size()) return false;
    const size_t n = dna.size();
    for (size_t k = 0; k < n; ++k) {
        if (text[k] != complement[static_cast<unsigned char>(dna[n - 1 - k])]) return false;
    }
    return true;
}

// Record numbers by the hash of a text of theirs: the records of one hash lie together, in
// ascending order. Records whose texts differ may share a hash: callers compare the texts.
class RecordIndex {
  public:
    explicit RecordIndex(size_t capacity) { entries_.reserve(capacity); }
    void Add(uint64_t hash, int32_t record) { entries_.push_back({hash, record}); }
    // Call once after the last Add.
    void Seal() { std::sort(entries_.begin(), entries_.end()); }

    // The records after `record` whose hash is `hash`, ascending.
    template <typename Visit>
    void ForEachAfter(uint64_t hash, int32_t record, Visit visit) const {
        auto at = std::upper_bound(entries_.begin(), entries_.end(), Entry{hash, record});
        for (; at != entries_.end() && at->hash == hash; ++at) visit(at->record);
    }

  private:
    struct Entry {
        uint64_t hash;
        int32_t record;
        bool operator<(const Entry& o) const {
            return hash != o.hash ? hash < o.hash : record < o.record;
        }
    };
    std::vector<Entry> entries_;
};

// One run of a filter: which records are removed and which are written to the report.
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
        written_.push_back(written);
        if (static_cast<int64_t>(written_.size()) % kLinesPerCheck == 0) {
            base::ThrowIfCancelled(progress_);
        }
        if (remove_) {
            removed_[static_cast<size_t>(other)] = 1;
            ++removedCount_;
        }
    }

    // Called once per record visited, in list order.
    void Step(int32_t i) {
        if (i % kRecordsPerStep != 0) return;
        base::ThrowIfCancelled(progress_);
        progress_.SetValue(i);
    }

    // Appends the report lines, each record written as its `Title`, its sequence and CR LF,
    // and the counts to `result`.
    void Finish(NameFilterResult& result) const {
        size_t size = result.Report.size();
        for (int32_t i : written_)
            size += table_[i].Title.size() + SequenceOf(table_[i], type_).size() + 2;
        result.Report.reserve(size);
        for (int32_t i : written_) {
            result.Report += table_[i].Title;
            result.Report += SequenceOf(table_[i], type_);
            result.Report += "\r\n";
        }
        result.Written = static_cast<int64_t>(written_.size());
        result.Removed = removedCount_;
    }

  private:
    const SequenceTable& table_;
    seq::MoleculeType type_;
    bool remove_;
    base::Progress& progress_;
    std::vector<char> removed_;
    std::vector<int32_t> written_;
    int32_t removedCount_ = 0;
};

// Modes 1 to 3: for each record i, in list order, every later record j that equals it (both
// not removed) writes i and removes j. The lists of records by the hash of their texts stand in
// for the test of every pair; a record found through two lists for the same i counts once.
void RunRepeats(const SequenceTable& table, seq::MoleculeType type, NameFilterMode mode,
                FilterRun& run) {
    const bool byTitle = mode != NameFilterMode::SameSequence;
    const bool bySequence = mode != NameFilterMode::SameTitle;
    // The antisense reverse of each record's own DNA: j matches i when it equals i's DNA.
    const bool antiReverse =
        mode == NameFilterMode::SameSequence && type == seq::MoleculeType::DnaRna;
    const std::array<char, 256> complement = ComplementTable();
    const int32_t count = table.Count();
    const size_t capacity = static_cast<size_t>(count);
    RecordIndex titles(byTitle ? capacity : 0);
    RecordIndex sequences(bySequence ? capacity : 0);
    RecordIndex reverses(antiReverse ? capacity : 0);
    // Each record's own hashes, kept for its turn as i.
    std::vector<uint64_t> titleHash(byTitle ? capacity + 1 : 0);
    std::vector<uint64_t> sequenceHash(bySequence ? capacity + 1 : 0);
    for (int32_t i = 1; i <= count; ++i) {
        if (run.Removed(i)) continue;
        const auto r = static_cast<size_t>(i);
        if (byTitle) titles.Add(titleHash[r] = HashOf(table[i].Title), i);
        if (bySequence) sequences.Add(sequenceHash[r] = HashOf(SequenceOf(table[i], type)), i);
        if (antiReverse) reverses.Add(AntiReverseHash(table[i].Dna, complement), i);
    }
    titles.Seal();
    sequences.Seal();
    reverses.Seal();
    std::vector<int32_t> lastPartner(static_cast<size_t>(count) + 1, 0);
    for (int32_t i = 1; i <= count; ++i) {
        run.Step(i);
        if (run.Removed(i)) continue;
        // The checks of one equal record j; `same` compares the texts.
        auto take = [&](int32_t j, auto same) {
            int32_t& partner = lastPartner[static_cast<size_t>(j)];
            if (run.Removed(j) || partner == i || !same(j)) return;
            partner = i;
            run.Found(i, j);
        };
        const std::string_view title = table[i].Title;
        const std::string_view sequence = SequenceOf(table[i], type);
        if (byTitle) {
            titles.ForEachAfter(titleHash[static_cast<size_t>(i)], i, [&](int32_t j) {
                take(j, [&](int32_t r) { return table[r].Title == title; });
            });
        }
        if (bySequence) {
            sequences.ForEachAfter(sequenceHash[static_cast<size_t>(i)], i, [&](int32_t j) {
                take(j, [&](int32_t r) { return SequenceOf(table[r], type) == sequence; });
            });
        }
        if (antiReverse) {
            reverses.ForEachAfter(sequenceHash[static_cast<size_t>(i)], i, [&](int32_t j) {
                take(j, [&](int32_t r) {
                    return IsAntiReverse(table[i].Dna, table[r].Dna, complement);
                });
            });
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
    NameFilterResult result;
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
    run.Finish(result);
    if (request.RemoveItem) {
        result.Remaining = SequenceTable(table.Capacity());
        size_t size = 0;
        for (int32_t i = 1; i <= table.Count(); ++i) {
            if (!run.Removed(i))
                size += 3 + table[i].Title.size() + SequenceOf(table[i], type).size();
        }
        result.RebuiltBox.reserve(size);
        for (int32_t i = 1; i <= table.Count(); ++i) {
            if (run.Removed(i)) continue;
            result.Kept.push_back(i);
            result.Remaining.Append(table[i]);
            result.RebuiltBox += " \r\n";
            result.RebuiltBox += table[i].Title;
            result.RebuiltBox += SequenceOf(table[i], type);
        }
    }
    progress.SetValue(table.Count());
    return result;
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
