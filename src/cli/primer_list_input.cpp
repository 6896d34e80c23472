/*
 * Reads a primer list from a file or from stdin, turns its bytes into box text and parses that
 * with tools::ParsePrimerList. A read failure or an empty list becomes status 1 with one stderr
 * line.
 */
#include "cli/primer_list_input.hpp"

#include <ostream>

#include "app/read_bytes.hpp"
#include "app/workspace.hpp"
#include "tools/insilico_pcr.hpp"

namespace amplora::cli {

int ReadPrimerListFile(CliContext& ctx, const std::string& file,
                       std::vector<tools::ListedPrimer>& primers) {
    std::string bytes;
    std::string error;
    // "-" reads ctx.in, which messages name as app::kStandardInput.
    const bool ok = file == "-" ? app::ReadInputBytes(ctx.in, app::kStandardInput, bytes, error)
                                : app::ReadFileBytes(file, bytes, error);
    if (!ok) {
        ctx.err << "amplora: " << error << "\n";
        return 1;
    }
    // The bytes are moved into the conversion and are not used afterwards.
    primers = tools::ParsePrimerList(app::BoxTextFromOwnedBytes(std::move(bytes)));
    if (!primers.empty()) return 0;
    // An empty file, or one with no records, is refused; the message names the file as given, "-"
    // included.
    ctx.err << "amplora: " << file << " holds no primers\n";
    return 1;
}

}  // namespace amplora::cli
