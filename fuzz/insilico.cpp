// Runs the primer tools on arbitrary bytes: the part before the first NUL is a primer list,
// the rest the sequence box (its titles may hold "-mb" regions); the first byte chooses the
// search values. Covers the site search with its products and report, the inverted-repeat
// search, and the beacon design with the list as its pre-designed primers.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/workspace.hpp"
#include "base/progress.hpp"
#include "tools/beacon_design.hpp"
#include "tools/beacon_report.hpp"
#include "tools/insilico_pcr.hpp"
#include "tools/insilico_report.hpp"
#include "tools/inverted_repeats.hpp"
#include "tools/reverse_pcr.hpp"
#include "tools/reverse_pcr_report.hpp"

using namespace amplora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t choice = data[0];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t split = bytes.find('\0');
    const std::string listText = bytes.substr(0, split);
    const std::string boxText = split == std::string::npos ? bytes : bytes.substr(split + 1);

    app::Workspace ws(8);
    ws.SetBoxText(boxText);
    base::NullProgress progress;

    tools::InSilicoParameters parameters;
    parameters.rules.mismatch3 = (choice & 7) - 1;
    parameters.rules.similarity = 40 + (choice >> 3) * 2;
    parameters.rules.circular = (choice & 0x40) != 0;
    parameters.RFTest = (choice & 0x80) != 0;
    const auto primers = tools::ParsePrimerList(listText);
    tools::PrimerListStatus(primers);
    std::ostringstream out;
    tools::WriteInSilicoReport(
        out, tools::RunInSilicoPcr(ws.Table(), primers, parameters, {}, progress));

    tools::ReversePcrParameters reverse;
    reverse.ReverseLen = choice & 0x3f;
    reverse.ReverseProduct = 20 + choice * 8;
    reverse.ReverseMis = choice & 3;
    tools::WriteReversePcrReport(out, tools::RunReversePcr(ws.Table(), reverse, progress));
    for (const seq::SequenceRecord& record : ws.Table()) {
        tools::InvertedRepeatSearch(record.Dna, choice & 7, choice >> 4, 55, 80);
        tools::BeaconRegion(record.Title, static_cast<int32_t>(record.Dna.size()));
    }

    tools::BeaconParameters beacon;
    beacon.TmBeacon = static_cast<float>(choice >> 1);
    beacon.BeconLength = choice & 0x1f;
    beacon.BeconStem = listText.substr(0, choice & 7);
    beacon.LoopSearch = (choice & 0x20) != 0;
    beacon.BeconDimer = (choice & 0x40) != 0;
    beacon.BeaconCheckDuplication = (choice & 0x80) != 0;
    beacon.BeaconPrimers = primers;
    const tools::BeaconResult beacons = tools::RunBeaconDesign(ws.Table(), beacon, {}, progress);
    tools::WriteBeaconReport(out, beacons);
    tools::WriteBeaconXml(out, beacons);
    return 0;
}
