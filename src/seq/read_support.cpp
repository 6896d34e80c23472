/*
 * Gives the readers their shared low-level steps: a byte search over the text, in-place ASCII
 * lower-casing, title building and record storing that keeps the table's capacity. RecordsByTitle
 * builds on StoreRecord and keeps, per title, the 1-based index of its record, or 0 for a title
 * that found the table full.
 */
#include "seq/read_support.hpp"

#include <string.h>

#include <utility>

namespace amplora::seq::reading {

size_t Find(std::string_view text, std::string_view needle, size_t from) {
    // A start past the end finds nothing.
    if (from > text.size()) return npos;
    const void* hit = memmem(text.data() + from, text.size() - from, needle.data(), needle.size());
    return hit == nullptr ? npos : static_cast<size_t>(static_cast<const char*>(hit) - text.data());
}

void AppendLower(std::string& out, std::string_view text) {
    const size_t at = out.size();
    // The output is grown once and written through a pointer; only A..Z change, every other byte
    // is copied as it is.
    out.resize(at + text.size());
    char* lower = out.data() + at;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
}

std::string MakeTitle(std::string_view text) {
    std::string title;
    // Four extra bytes: the ">" and the three of " \r\n".
    title.reserve(text.size() + 4);
    title += '>';
    title += text;
    title += " \r\n";
    return title;
}

void StoreRecord(SequenceTable& table, std::string_view title, std::string_view dna) {
    // A full table gets an empty record, which Append only counts as left out, so the texts are
    // never copied.
    if (table.Count() >= table.Capacity()) {
        table.Append({});
        return;
    }
    table.Append({std::string(title), std::string(dna), {}});
}

void StoreOwnedRecord(SequenceTable& table, std::string title, std::string dna) {
    if (table.Count() >= table.Capacity()) {
        table.Append({});
        return;
    }
    table.Append({std::move(title), std::move(dna), {}});
}

void RecordsByTitle::Add(const std::string& title, std::string_view part) {
    // A new title is entered with 0 first, so one that finds the table full stays at 0 and its
    // later parts are dropped below.
    auto [it, isNew] = index_.try_emplace(title, 0);
    if (!isNew) {
        if (it->second > 0) table_[it->second].Dna += part;
        return;
    }
    // Taken before storing because StoreRecord changes Count(); after a stored record, Count() is
    // that record's 1-based index.
    bool fits = table_.Count() < table_.Capacity();
    StoreRecord(table_, title, part);
    if (fits) it->second = table_.Count();
}

}  // namespace amplora::seq::reading
