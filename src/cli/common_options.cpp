#include "cli/common_options.hpp"

#include <fstream>
#include <ostream>

#include "base/line_ends.hpp"

namespace amplora::cli {

void AddCommonOptions(CLI::App& sub, CommonOptions& o) {
    sub.add_option("FILE", o.files, "sequence files, joined as the sequence box text; - is stdin");
    sub.add_flag("--example", o.example, "use the built-in example sequence");
    sub.add_flag("--protein", o.protein, "molecule type Protein (default DNA & RNA)");
    sub.add_flag("--load-to-memory", o.loadToMemory, "read the files line by line into memory");
    sub.add_option("--settings", o.settingsFile, "read this ampl.ini");
    sub.add_flag("--defaults", o.defaults, "ignore every settings file");
    sub.add_option("-o", o.output, "write the text report to FILE (default: stdout)");
    sub.add_option("--xml", o.xmlFile, "write the XML report to FILE");
    sub.add_option("--xlsx", o.xlsxFile, "write the spreadsheet report to FILE");
    sub.add_flag("--info,!--no-info", o.info, "header lines in reports (default on)");
    sub.add_flag("--show-length", o.showLength, "show fragment lengths");
    sub.add_flag("--show-parameters", o.showParameters, "show the design parameters");
    sub.add_option("--threads", o.threads, "worker threads (default: the machine's cores)")
        ->check(CLI::NonNegativeNumber);
    sub.add_flag("--crlf", o.crlf, "write reports with CR LF line ends");
    sub.add_flag("-q", o.quiet, "no progress output");
}

int WriteTextFile(CliContext& ctx, const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    if (file) file << base::ToOutputLineEnds(text, ctx.common.crlf);
    if (!file || !file.flush()) {
        ctx.err << "amplora: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}

int WriteReport(CliContext& ctx, const std::string& text) {
    if (!ctx.common.output.empty() && ctx.common.output != "-") {
        return WriteTextFile(ctx, ctx.common.output, text);
    }
    base::WriteOutputLineEnds(ctx.out, text, ctx.common.crlf);
    return 0;
}

}  // namespace amplora::cli
