/*
 * Implements the `interpret` subcommand. It loads the workspace and, when an xlsx file is named,
 * first writes the sequence table to a sheet. It then writes a tab-separated text report built in
 * memory by InterpretationReport. If the sheet cannot be written, the run returns 1 and writes no
 * report.
 */
#include <exception>
#include <string>

#include "app/sequence_sheet.hpp"
#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/progress_output.hpp"
#include "cli/workspace_input.hpp"
#include "seq/alphabet.hpp"

namespace amplora::cli {
namespace {

// A name for one tab-separated column: tabs become blanks, line breaks are dropped.
std::string ColumnText(std::string_view text) {
    // Keeps the report's columns aligned. A tab inside a title would split it into two columns,
    // and a CR or LF would start a false record line. Example: "a\tb\r\n" becomes "a b".
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\t') {
            out += ' ';
        } else if (c != '\r' && c != '\n') {
            out += c;
        }
    }
    return out;
}

// The status panels, the format and one line per record, tab-separated.
std::string InterpretationReport(const app::Workspace& ws) {
    // Every report line ends in CR LF. When OpenSpecial is 1, the format column shows "-" instead
    // of the number from Format().
    std::string text = "panel1\t" + ws.Status().Panel1 + "\r\npanel2\t" + ws.Status().Panel2 +
                       "\r\nformat\t" +
                       (ws.OpenSpecial == 1 ? std::string("-") : std::to_string(ws.Format())) +
                       "\r\nrecords\t" + std::to_string(ws.Table().Count()) + "\r\n";
    int32_t index = 0;
    for (const seq::SequenceRecord& record : ws.Table()) {
        // Records are numbered from 1 because of the pre-increment. The columns are number, name,
        // DNA length and protein length.
        text += std::to_string(++index);
        text += '\t';
        text += ColumnText(seq::TitleToName(record.Title));
        text += '\t';
        text += std::to_string(record.Dna.size());
        text += '\t';
        text += std::to_string(record.ProteinLength);
        text += "\r\n";
    }
    return text;
}

int RunInterpret(CliContext& ctx) {
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws); status != 0) return status;
    // The sheet comes before the report. An exception while writing it prints the message and
    // returns 1, so no report is written.
    if (!ctx.common.xlsxFile.empty()) {
        // "Send Sequences to Excel Sheet": the table, one row per record.
        try {
            app::WriteSequenceSheet(ws.Table(), ws.MoleculeType(), ctx.common.xlsxFile,
                                    *MakeProgress(ctx));
        } catch (const std::exception& e) {
            ctx.err << "amplora: " << e.what() << "\n";
            return 1;
        }
    }
    return WriteReport(ctx, InterpretationReport(ws));
}

}  // namespace

CommandAction AddInterpretCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand("interpret", "interpret the sequences and show the status");
    AddCommonOptions(*sub, ctx.common, kInput | kOutput | kXlsx | kQuiet);
    return [&ctx] { return RunInterpret(ctx); };
}

}  // namespace amplora::cli
