/*
 * Handles the outputs a design run makes beside its text report: the XML document, the workbook
 * and the multiplex compatibility report. CheckDesignOutputs runs before the design and checks
 * that each named path can be written. WriteDesignOutputs runs afterwards and writes XML, then
 * XLSX, then the multiplex report, stopping at the first failure. The multiplex report is made
 * only in multiplex mode when a report part was asked for. A large pair count first needs --yes,
 * or a "y" at the terminal when CanAsk allows it; otherwise the analysis is skipped without
 * failing the run.
 */
#include "cli/design_outputs.hpp"

#include <unistd.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <utility>

#include "app/multiplex_input.hpp"
#include "cli/help_format.hpp"
#include "cli/progress_output.hpp"
#include "cli/workbook_output.hpp"
#include "design/design_sheets.hpp"
#include "design/design_xml.hpp"
#include "design/multiplex.hpp"
#include "design/multiplex_report.hpp"
#include "report/workbook.hpp"

namespace amplora::cli {
namespace {

// The whole XML is built in memory first, then handed to the --xml file with the report line ends.
int WriteXml(CliContext& ctx, const design::DesignResult& result) {
    std::ostringstream xml;
    design::WriteDesignXml(xml, result);
    return WriteTextFile(ctx, ctx.common.xmlFile, xml.str());
}

int WriteXlsx(CliContext& ctx, const design::DesignResult& result) {
    report::Workbook book;
    design::AddDesignSheets(book, result);
    return SaveWorkbook(ctx, book);
}

// True when the user can be asked: the terminal is the standard input and the sequences did
// not come from it.
bool CanAsk(const CliContext& ctx) {
    // Asking needs ctx.in to be the real std::cin and attached to a terminal. A test or redirected
    // stream never prompts.
    if (&ctx.in != &std::cin || !isatty(STDIN_FILENO)) return false;
    // --example reads no sequence from stdin, so the terminal is free to answer.
    if (ctx.common.example) return true;
    // With no files the sequences came from stdin, so it cannot also carry the answer.
    if (ctx.common.files.empty()) return false;
    for (const std::string& file : ctx.common.files) {
        if (file == "-") return false;
    }
    return true;
}

// The answer to the question before a large analysis: --yes, else the terminal's answer
// (No unless it begins with "y"), else No.
bool ConfirmLargeAnalysis(CliContext& ctx, const MultiplexFlags& flags, int32_t pairCount) {
    if (flags.yes) return true;
    const std::string question = design::MultiplexQuestion(pairCount);
    if (CanAsk(ctx)) {
        ctx.err << design::kMultiplexQuestionTitle << " " << question << " [y/N] " << std::flush;
        std::string answer;
        // At end of input the answer is empty and therefore No.
        std::getline(ctx.in, answer);
        if (!answer.empty() && (answer[0] == 'y' || answer[0] == 'Y')) return true;
    }
    // Both a No and a case where asking is impossible end here. The analysis is skipped, and the
    // run still returns 0 from WriteMultiplex.
    ctx.err << "amplora: " << question << "; the multiplex analysis was skipped (--yes runs it)\n";
    return false;
}

// The analysis options: the report choices and size control of the flags, the rest from the
// panel and the settings as the window takes them.
design::MultiplexOptions MakeMultiplexOptions(const design::PcrPanel& panel,
                                              const settings::Settings& settings,
                                              const MultiplexFlags& flags) {
    design::MultiplexOptions choices;
    choices.reportDimers = flags.reportDimers;
    choices.conflictTable = flags.conflictTable;
    choices.compatibleTable = flags.compatibleTable;
    choices.reportSets = flags.sets;
    choices.sizeControl = flags.sizeControl;
    // Only the report and size-control choices come from the flags. MultiplexOptionsFor fills in
    // the rest from the panel and the settings.
    return app::MultiplexOptionsFor(panel, settings, choices);
}

int WriteMultiplex(CliContext& ctx, const design::DesignResult& result,
                   const design::PcrPanel& panel, const settings::Settings& settings,
                   const MultiplexFlags& flags) {
    const design::MultiplexOptions options = MakeMultiplexOptions(panel, settings, flags);
    // Without multiplex mode, or with no report part wanted, nothing is analysed or written.
    if (result.Mode != design::PanelMode::Multiplex || !design::MultiplexWanted(result, options)) {
        return 0;
    }
    const auto pairCount = static_cast<int32_t>(result.MultiplexPairs.size());
    // Asks only when MultiplexNeedsConfirmation says the pair count calls for it, so a small panel
    // never prompts.
    if (design::MultiplexNeedsConfirmation(pairCount) &&
        !ConfirmLargeAnalysis(ctx, flags, pairCount)) {
        return 0;
    }
    std::unique_ptr<base::Progress> progress = MakeProgress(ctx);
    progress->SetStatus("Multiplex analysis");
    ctx.step = "analyse the multiplex pairs";
    const design::MultiplexAnalysis analysis =
        design::MultiplexCompatibility(result, options, *progress);
    // The progress object is destroyed before the report is built and written.
    progress.reset();
    std::ostringstream text;
    design::WriteMultiplexReport(text, analysis, options);
    // --multiplex-report is set here, because each report part --needs it at parse time.
    return WriteTextFile(ctx, flags.reportFile, std::move(text).str());
}

}  // namespace

void AddMultiplexOptions(CLI::App& sub, MultiplexFlags& flags) {
    // Kept as a pointer so that each report-part flag can name it in needs().
    CLI::Option* report = sub.add_option("--multiplex-report", flags.reportFile,
                                         "multiplex: write the multiplex report to FILE")
                              ->type_name("FILE");
    // A report part is written only to the file named: no file is written unasked.
    sub.add_flag("--report-dimers", flags.reportDimers, "multiplex: report primer dimers")
        ->needs(report);
    sub.add_flag("--conflict-table", flags.conflictTable,
                 "multiplex: report non compatible primer pairs as table")
        ->needs(report);
    sub.add_flag("--compatible-table", flags.compatibleTable,
                 "multiplex: report compatible primer pairs as table")
        ->needs(report);
    sub.add_flag("--sets", flags.sets, "multiplex: report compatible combinations of pairs")
        ->needs(report);
    AddOnOffFlag(sub, "size-control", flags.sizeControl, "multiplex: PCR product size control");
    sub.add_flag("--yes", flags.yes, "multiplex: analyse more than 300 pairs without asking");
}

int CheckDesignOutputs(CliContext& ctx, const MultiplexFlags& flags) {
    const std::string& output = ctx.common.output;
    // "-" for -o means standard output, so it becomes empty and, like any option not given, is
    // skipped.
    for (const std::string& path : {output == "-" ? std::string() : output, ctx.common.xmlFile,
                                    ctx.common.xlsxFile, flags.reportFile}) {
        if (path.empty()) continue;
        // Stops at the first path that fails, so only that path is reported.
        if (int status = ReportWrite(ctx, base::CheckOutputPath(path)); status != 0) {
            return status;
        }
    }
    return 0;
}

int WriteDesignOutputs(CliContext& ctx, const design::DesignResult& result,
                       const design::PcrPanel& panel, const settings::Settings& settings,
                       const MultiplexFlags& flags) {
    // If the XML write fails, the XLSX and multiplex outputs are not attempted.
    if (!ctx.common.xmlFile.empty()) {
        if (int status = WriteXml(ctx, result); status != 0) return status;
    }
    if (!ctx.common.xlsxFile.empty()) {
        if (int status = WriteXlsx(ctx, result); status != 0) return status;
    }
    return WriteMultiplex(ctx, result, panel, settings, flags);
}

}  // namespace amplora::cli
