#pragma once
#include <string>

#include "cli/common_options.hpp"
#include "design/design_primers.hpp"
#include "design/design_result.hpp"
#include "settings/settings.hpp"

namespace amplora::cli {

// The multiplex report choices of `design`.
struct MultiplexFlags {
    bool reportDimers = false;
    bool conflictTable = false;
    bool compatibleTable = false;
    bool sets = false;
    bool sizeControl = true;
    // Where the multiplex report goes; the report parts need it.
    std::string reportFile;
    // Answers Yes to the question before an analysis of more than 300 pairs.
    bool yes = false;
};

// Adds --report-dimers, --conflict-table, --compatible-table, --sets,
// --size-control/--no-size-control, --multiplex-report FILE and --yes to `sub`; each report
// part needs --multiplex-report (a usage error without it).
void AddMultiplexOptions(CLI::App& sub, MultiplexFlags& flags);

// Checks before a run that every output file given (-o, --xml, --xlsx, --multiplex-report)
// can be written, so that a long design does not end on a misspelt path. Returns 0, or 1
// with a one-line message naming the first file that cannot be written.
int CheckDesignOutputs(CliContext& ctx, const MultiplexFlags& flags);

// Writes what a design run produces beside its text report: the XML document (--xml), the
// workbook (--xlsx) and, in multiplex mode with a report part chosen, the multiplex report.
// More than 300 pairs need --yes or a "y" typed at the terminal; otherwise the analysis is
// skipped with one line on the error stream. `panel` holds the boxes as the run corrected
// them. The analysis shows its progress as MakeProgress decides. Returns 0, or 1 with a
// message when a file cannot be written.
int WriteDesignOutputs(CliContext& ctx, const design::DesignResult& result,
                       const design::PcrPanel& panel, const settings::Settings& settings,
                       const MultiplexFlags& flags);

}  // namespace amplora::cli
