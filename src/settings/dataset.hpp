#pragma once
#include <string>

#include "settings/settings.hpp"

namespace amplora::settings {

// Reads the dataset file `settings.FileDataSet` of the repetition filter ("Filter For Primer
// Repetition"): its FASTA records go to `settings.dataSet` (DNA reduced to nucleotide letters)
// and their total length to `dataSetBases`; `TagSeq` becomes the lower-cased file text, or,
// with `Synchron` 0, all the records' DNA joined (the dataset is then one sequence). An empty
// path or an unreadable file leaves an empty dataset; returns false for an unreadable file.
[[nodiscard]] bool LoadDataSet(Settings& settings);

// The label shown beside the dataset button: "(" count ":" bases "bp): " file name, where the
// count is 1 with `Synchron` 0; empty without a dataset file.
std::string DataSetLabel(const Settings& settings);

// Chooses a dataset file (an empty path clears the dataset) and loads it.
[[nodiscard]] bool ChooseDataSet(Settings& settings, const std::string& path);

// "Synchronizing with Dataset by Sequence Names": sets `Synchron` and reloads the dataset file.
[[nodiscard]] bool SetSynchron(Settings& settings, bool on);

}  // namespace amplora::settings
