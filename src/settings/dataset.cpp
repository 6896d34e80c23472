/*
 * Loads the repetition filter's dataset file into Settings and keeps its three derived fields
 * (TagSeq, dataSet, dataSetBases) consistent. Every entry point, whether choosing a path or
 * switching Synchron, clears and reloads from scratch, so the fields never mix two loads.
 */
#include "settings/dataset.hpp"

#include <filesystem>
#include <sstream>

#include "base/input_file.hpp"
#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"

namespace amplora::settings {
namespace {

void ClearDataSet(Settings& s) {
    s.TagSeq.clear();
    s.dataSet.Clear();
    s.dataSetBases = 0;
}

}  // namespace

bool LoadDataSet(Settings& s) {
    // Clearing first means an empty path or a failed read leaves an empty dataset, never the
    // previous one.
    ClearDataSet(s);
    if (s.FileDataSet.empty()) return true;
    std::string bytes;
    std::string error;
    if (!base::ReadInputFile(s.FileDataSet, bytes, error)) return false;
    std::istringstream file(std::move(bytes));
    std::string line;
    while (std::getline(file, line)) {
        // The CR is dropped first so a CRLF file and an LF file give the same text, each line
        // prefixed by " \r\n".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        s.TagSeq += " \r\n" + line;
    }
    s.TagSeq = seq::ToLower(s.TagSeq);
    seq::ReadFasta(s.TagSeq, s.dataSet);
    std::string joined;
    // The table is indexed from 1 to Count().
    for (int32_t i = 1; i <= s.dataSet.Count(); ++i) {
        seq::SequenceRecord& record = s.dataSet[i];
        std::string dna;
        seq::CleanSequence(record.Dna, dna);
        record.Dna = std::move(dna);
        s.dataSetBases += static_cast<int64_t>(record.Dna.size());
        joined += record.Dna;
    }
    // With Synchron 0 the cleaned DNA of all records is joined with no separator, replacing the
    // file text.
    if (s.Synchron == 0) s.TagSeq = std::move(joined);
    return true;
}

std::string DataSetLabel(const Settings& s) {
    if (s.FileDataSet.empty()) return {};
    // With Synchron 0 the records were joined into one sequence, so the count shown is 1.
    int32_t count = s.Synchron == 0 ? 1 : s.dataSet.Count();
    return "(" + std::to_string(count) + ":" + std::to_string(s.dataSetBases) +
           "bp): " + std::filesystem::path(s.FileDataSet).filename().string();
}

bool ChooseDataSet(Settings& s, const std::string& path) {
    s.FileDataSet = path;
    return LoadDataSet(s);
}

bool SetSynchron(Settings& s, bool on) {
    s.Synchron = on ? 1 : 0;
    return LoadDataSet(s);
}

}  // namespace amplora::settings
