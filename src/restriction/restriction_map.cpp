/*
 * Writes the restriction map text for every sequence record. RestrictionMap first gathers each
 * distinct site of the run for both strands and builds one SiteSearch over them. For each record,
 * one search fills a SiteHits. Each enzyme's positions are then merged across its site ids and
 * written as a line, or the enzyme is collected as a non-cutter. The search and the hits buffer
 * serve every record in turn.
 */
#include "restriction/restriction_map.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "report/stamp.hpp"
#include "restriction/site_expansion.hpp"
#include "restriction/site_search.hpp"

namespace amplora::restriction {
namespace {

// The sites of a run, each once: every enzyme's site and the site of the other strand, and
// for each enzyme its sites' indexes (one for a site that is its own reverse complement).
struct RunSites {
    std::vector<std::string> sites;
    std::vector<std::vector<uint32_t>> enzymeSites;
};

RunSites CollectSites(const EnzymeSelection& selection) {
    RunSites run;
    // Maps each site string to its index in run.sites, so two enzymes with the same site, or a
    // site equal to another's reverse complement, share one search entry.
    std::unordered_map<std::string, uint32_t> index;
    for (const SelectedEnzyme& enzyme : selection.enzymes) {
        std::vector<uint32_t>& ids = run.enzymeSites.emplace_back();
        for (std::string site : {enzyme.Site, ReverseComplementSite(enzyme.Site)}) {
            const auto [it, added] =
                index.try_emplace(site, static_cast<uint32_t>(run.sites.size()));
            if (added) run.sites.push_back(std::move(site));
            // For a palindrome such as gaattc, both passes give the same id, and this test keeps
            // the enzyme to one id.
            if (ids.empty() || ids.front() != it->second) ids.push_back(it->second);
        }
    }
    return run;
}

// The positions of one enzyme in increasing order, each once, whichever strand's site found
// them.
void EnzymePositions(const std::vector<uint32_t>& ids, const SiteHits& hits,
                     std::vector<uint32_t>& positions) {
    positions.clear();
    for (uint32_t id : ids) {
        // The positions of site id run from offsets[id] to offsets[id + 1] in hits.positions.
        const auto first = hits.positions.begin() + static_cast<std::ptrdiff_t>(hits.offsets[id]);
        const auto last =
            hits.positions.begin() + static_cast<std::ptrdiff_t>(hits.offsets[id + 1]);
        const auto middle = positions.insert(positions.end(), first, last);
        // The merge keeps the list sorted, which requires each id's positions to be increasing;
        // std::unique then drops a position found by both strands' sites.
        std::inplace_merge(positions.begin(), middle, positions.end());
    }
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
}

void AppendUpper(std::string& line, std::string_view text) {
    for (char c : text) line += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

void AppendPosition(std::string& line, uint32_t position) {
    char digits[16];
    // A uint32_t has at most ten digits, so the buffer always suffices; 1234 appends "  1234".
    const auto end = std::to_chars(digits, digits + sizeof digits, position).ptr;
    line += "  ";
    line.append(digits, end);
}

// The enzyme's line into `line`.
void EnzymeLine(std::string& line, const SelectedEnzyme& enzyme,
                const std::vector<uint32_t>& positions) {
    // Reuses the caller's buffer. Example: EcoRI at 5 and 120 gives "EcoRI  GAATTC   :   5  120"
    // and CR LF.
    line.assign(enzyme.Name);
    line += "  ";
    AppendUpper(line, enzyme.Site);
    line += "   : ";
    for (uint32_t position : positions) AppendPosition(line, position);
    line += "\r\n";
}

void NonCutterLines(const TextSink& sink, const std::vector<const SelectedEnzyme*>& nonCutters) {
    std::string line = " \r\n \r\nNoncutters: \r\n";
    for (const SelectedEnzyme* enzyme : nonCutters) {
        line += ' ';
        line += enzyme->Name;
    }
    line += " \r\n";
    sink(line);
}

void MapRecord(const seq::SequenceRecord& record, const EnzymeSelection& selection,
               const RunSites& run, const SiteSearch& search, SiteHits& hits,
               const TextSink& sink) {
    std::string line = "\r\n" + record.Title + "\r\n" + std::string(kMapHeading) + "\r\n";
    sink(line);
    search.Find(record.Dna, selection.circular, hits);
    std::vector<const SelectedEnzyme*> nonCutters;
    std::vector<uint32_t> positions;
    for (size_t e = 0; e < selection.enzymes.size(); ++e) {
        EnzymePositions(run.enzymeSites[e], hits, positions);
        if (positions.empty()) {
            nonCutters.push_back(&selection.enzymes[e]);
        } else if (!selection.oneCut || positions.size() == 1) {
            EnzymeLine(line, selection.enzymes[e], positions);
            sink(line);
        }
    }
    if (selection.nonCutters) NonCutterLines(sink, nonCutters);
}

}  // namespace

void RestrictionMap(const seq::SequenceTable& table, const EnzymeSelection& selection,
                    bool showInfo, const TextSink& sink, base::Progress& progress) {
    const RunSites run = CollectSites(selection);
    const SiteSearch search(run.sites);
    progress.SetMaximum(table.Count());
    progress.SetStatus("Mapping restriction sites");
    if (showInfo) sink(report::StandardHeader());
    SiteHits hits;
    for (int32_t s = 1; s <= table.Count(); ++s) {
        // Checked before each record, so on a cancel the earlier records' text has already gone to
        // the sink.
        base::ThrowIfCancelled(progress);
        MapRecord(table[s], selection, run, search, hits, sink);
        progress.SetValue(s);
    }
}

}  // namespace amplora::restriction
