#include "restriction/restriction_map.hpp"

#include <charconv>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "report/stamp.hpp"
#include "restriction/site_expansion.hpp"
#include "restriction/site_finder.hpp"

namespace amplora::restriction {
namespace {

// The concrete sites of a run, each once, and for each enzyme its variants' indexes into
// them, in ExpandSite order.
struct RunSites {
    std::vector<std::string> sites;
    std::vector<std::vector<uint32_t>> enzymeSites;
};

RunSites CollectSites(const EnzymeSelection& selection) {
    RunSites run;
    std::unordered_map<std::string, uint32_t> index;
    std::vector<std::string> variants;
    for (const SelectedEnzyme& enzyme : selection.enzymes) {
        ExpandSite(enzyme.Site, variants);
        std::vector<uint32_t>& ids = run.enzymeSites.emplace_back();
        for (std::string& variant : variants) {
            const auto [it, added] =
                index.try_emplace(variant, static_cast<uint32_t>(run.sites.size()));
            if (added) run.sites.push_back(std::move(variant));
            ids.push_back(it->second);
        }
    }
    return run;
}

void AppendUpper(std::string& line, std::string_view text) {
    for (char c : text) line += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

void AppendPosition(std::string& line, uint32_t position) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, position).ptr;
    line += "  ";
    line.append(digits, end);
}

// The enzyme's line into `line`, with every position of its variants.
void EnzymeLine(std::string& line, const SelectedEnzyme& enzyme, const std::vector<uint32_t>& ids,
                const SiteHits& hits) {
    line.assign(enzyme.Name);
    line += "  ";
    AppendUpper(line, enzyme.Site);
    line += "   : ";
    for (uint32_t id : ids) {
        for (size_t k = hits.offsets[id]; k < hits.offsets[id + 1]; ++k) {
            AppendPosition(line, hits.positions[k]);
        }
    }
    line += "\r\n";
}

void NonCutterLines(const TextSink& sink, const std::vector<const SelectedEnzyme*>& nonCutters) {
    std::string line = " \r\n \r\nNoncutters: ";
    for (const SelectedEnzyme* enzyme : nonCutters) {
        line += ' ';
        line += enzyme->Name;
    }
    line += " \r\n";
    sink(line);
}

void MapRecord(const seq::SequenceRecord& record, const EnzymeSelection& selection,
               const RunSites& run, const SiteFinder& finder, SiteHits& hits,
               const TextSink& sink) {
    std::string line = "\r\n" + record.Title + "\r\n" + std::string(kMapHeading) + "\r\n";
    sink(line);
    finder.Find(record.Dna, selection.circular, hits);
    std::vector<const SelectedEnzyme*> nonCutters;
    for (size_t e = 0; e < selection.enzymes.size(); ++e) {
        size_t found = 0;
        for (uint32_t id : run.enzymeSites[e]) found += hits.Count(id);
        if (found == 0) {
            nonCutters.push_back(&selection.enzymes[e]);
        } else if (!selection.oneCut || found == 1) {
            EnzymeLine(line, selection.enzymes[e], run.enzymeSites[e], hits);
            sink(line);
        }
    }
    if (selection.nonCutters) NonCutterLines(sink, nonCutters);
}

}  // namespace

void RestrictionMap(const seq::SequenceTable& table, const EnzymeSelection& selection,
                    bool showInfo, const TextSink& sink, base::Progress& progress) {
    const RunSites run = CollectSites(selection);
    const SiteFinder finder(run.sites);
    progress.SetMaximum(table.Count());
    progress.SetStatus("Mapping restriction sites");
    if (showInfo) sink(report::StandardHeader());
    SiteHits hits;
    for (int32_t s = 1; s <= table.Count(); ++s) {
        base::ThrowIfCancelled(progress);
        MapRecord(table[s], selection, run, finder, hits, sink);
        progress.SetValue(s);
    }
}

}  // namespace amplora::restriction
