// A primer list file on arbitrary bytes: the first byte chooses the check's values, the rest
// is the file. The bytes go the way of a file (into box text, then the list), and the first
// primers through the primer list check with its report and XML.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/workspace.hpp"
#include "base/progress.hpp"
#include "oligo/reaction_conditions.hpp"
#include "seq/sequence_table.hpp"
#include "tools/beacon_design.hpp"
#include "tools/insilico_pcr.hpp"
#include "tools/primer_list_check.hpp"
#include "tools/primer_list_report.hpp"

using namespace amplora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t choice = data[0];
    const std::vector<tools::ListedPrimer> primers = tools::ParsePrimerList(
        app::BoxTextFromBytes(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)));
    tools::PrimerListStatus(primers);
    tools::BeaconPrimerStatus(primers);
    tools::HasForwardReversePair(primers);

    // A few short primers keep a run fast; the dimer passes are quadratic.
    seq::SequenceTable table;
    for (size_t i = 0; i < std::min<size_t>(primers.size(), 6); ++i) {
        tools::PartnerTitle(primers[i].Title);
        table.Append({primers[i].Title, primers[i].sequence.substr(0, 60), ""});
    }
    tools::PrimerListParameters parameters;
    parameters.mode = static_cast<tools::CombinationMode>(1 + choice % 5);
    parameters.selected = (choice >> 3) % 8;
    parameters.allTmShow = (choice & 0x80) != 0;
    base::NullProgress progress;
    const tools::PrimerListResult result =
        tools::RunPrimerListCheck(table, parameters, oligo::ReactionConditions{}, progress, 1);
    std::ostringstream out;
    tools::WritePrimerListReport(out, result);
    tools::WritePrimerListXml(out, result);
    return 0;
}
