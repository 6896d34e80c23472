#include "cli/common_options.hpp"

#include <ostream>

#include "base/line_ends.hpp"
#include "base/output_file.hpp"
#include "cli/help_format.hpp"
#include "cli/number_options.hpp"

namespace amplora::cli {

void AddCommonOptions(CLI::App& sub, CommonOptions& o, unsigned groups) {
    if (groups & kInput) {
        sub.add_option("FILE", o.files,
                       "sequence files, joined as the sequence box text; - is stdin")
            ->type_name("");
        sub.add_flag("--example", o.example, "use the built-in example sequence");
        sub.add_flag("--protein", o.protein, "molecule type Protein instead of DNA & RNA");
        sub.add_flag("--load-to-memory", o.loadToMemory, "read the files line by line into memory");
    }
    if (groups & kSettings) {
        sub.add_option("--settings", o.settingsFile, "read this ampl.ini")->type_name("FILE");
        sub.add_flag("--defaults", o.defaults, "ignore every settings file");
    }
    if (groups & kOutput) {
        sub.add_option("-o", o.output, "write the output to FILE instead of stdout")
            ->type_name("FILE");
        sub.add_flag("--crlf", o.crlf, "write CR LF line ends");
    }
    if (groups & kXml) {
        sub.add_option("--xml", o.xmlFile, "write the XML report to FILE")->type_name("FILE");
    }
    if (groups & kXlsx) {
        sub.add_option("--xlsx", o.xlsxFile, "write the spreadsheet report to FILE")
            ->type_name("FILE");
    }
    if (groups & kInfo) {
        AddOnOffFlag(sub, "info", o.info, "header lines in reports");
    }
    if (groups & kShowLength) sub.add_flag("--show-length", o.showLength, "show fragment lengths");
    if (groups & kThreads) {
        Numeric(sub.add_option("--threads", o.threads, "worker threads; 0: the machine's cores"),
                "N")
            ->check(CLI::NonNegativeNumber.description(""))
            ->capture_default_str();
    }
    if (groups & kQuiet) sub.add_flag("-q", o.quiet, "no progress output");
}

int ReportWrite(CliContext& ctx, const base::WriteResult& result) {
    if (result) return 0;
    ctx.err << "amplora: " << result.message << "\n";
    return 1;
}

int WriteTextFile(CliContext& ctx, const std::string& path, const std::string& text) {
    ctx.step = "write " + path;
    base::OutputFile file(path);
    base::WriteOutputLineEnds(file.Stream(), text, ctx.common.crlf);
    return ReportWrite(ctx, file.Commit());
}

int WriteReport(CliContext& ctx, const std::string& text) {
    if (!ctx.common.output.empty() && ctx.common.output != "-") {
        return WriteTextFile(ctx, ctx.common.output, text);
    }
    ctx.step = "write the report";
    base::OutputFile out(ctx.out);
    base::WriteOutputLineEnds(out.Stream(), text, ctx.common.crlf);
    return ReportWrite(ctx, out.Commit());
}

}  // namespace amplora::cli
