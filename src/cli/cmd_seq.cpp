/*
 * Registers the "seq" subcommand, which runs one named sequence tool over the loaded workspace and
 * writes its report. ToolNames is the single name table used three ways: it builds the help list
 * of choices, it limits the TOOL argument through CLI::IsMember, and it maps the parsed name to a
 * tool in RunSeqTool. Parsing fills a shared string that the returned action reads later, when it
 * loads the workspace and runs the tool.
 */
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/workspace_input.hpp"
#include "report/report_options.hpp"
#include "tools/sequence_tools.hpp"

namespace amplora::cli {
namespace {

// Built once on first call and shared. Being a std::map, its keys come out in alphabetical order,
// not in the order written here.
const std::map<std::string, tools::SequenceTool>& ToolNames() {
    static const std::map<std::string, tools::SequenceTool> names = {
        {"clean", tools::SequenceTool::Clean},
        {"reverse", tools::SequenceTool::Reverse},
        {"antisense", tools::SequenceTool::AntiSense},
        {"antisense-reverse", tools::SequenceTool::AntiSenseReverse},
        {"translate", tools::SequenceTool::Translate},
        {"join", tools::SequenceTool::Join},
        {"fragments", tools::SequenceTool::Fragments},
        {"low-complexity", tools::SequenceTool::LowComplexity},
    };
    return names;
}

report::ReportOptions ToolReportOptions(const CommonOptions& common) {
    report::ReportOptions options;
    options.ShowInfo = common.info;
    options.ShowLength = common.showLength;
    return options;
}

int RunSeqTool(CliContext& ctx, const std::string& toolName) {
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws); status != 0) return status;
    if (NoSequences(ctx, ws)) return 0;
    // at() finds the name because the IsMember check on this same map lets only its keys reach the
    // action.
    const tools::SequenceTool tool = ToolNames().at(toolName);
    ctx.step = "run seq " + toolName;
    return WriteReport(ctx, tools::RunSequenceTool(tool, ws.Table(), ws.MoleculeType(),
                                                   ToolReportOptions(ctx.common)));
}

}  // namespace

CommandAction AddSeqCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand("seq", "sequence tools of the Tools menu");
    // Held by a shared pointer so that the string CLI11 writes into outlives this function; the
    // returned action owns a copy of the pointer.
    auto toolName = std::make_shared<std::string>();
    std::string choices;
    for (const auto& [name, tool] : ToolNames()) {
        // Joins the keys in map order, e.g. "antisense, antisense-reverse, clean, fragments, join,
        // low-complexity, reverse, translate".
        choices += (choices.empty() ? "" : ", ") + name;
    }
    sub->add_option("TOOL", *toolName, "the tool: " + choices)
        ->required()
        ->check(CLI::IsMember(ToolNames()));
    AddCommonOptions(*sub, ctx.common, kInput | kOutput | kInfo | kShowLength);
    return [&ctx, toolName] { return RunSeqTool(ctx, *toolName); };
}

}  // namespace amplora::cli
