#include "cli/primer_list_input.hpp"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "app/read_bytes.hpp"
#include "app/workspace.hpp"
#include "tools/insilico_pcr.hpp"

namespace amplora::cli {

int ReadPrimerListFile(CliContext& ctx, const std::string& file,
                       std::vector<tools::ListedPrimer>& primers) {
    std::string bytes;
    bool ok = false;
    if (file == "-") {
        ok = app::ReadAllBytes(ctx.in, bytes);
    } else {
        std::error_code error;
        std::ifstream stream;
        if (!std::filesystem::is_directory(file, error)) stream.open(file, std::ios::binary);
        ok = stream.is_open() && app::ReadAllBytes(stream, bytes);
    }
    if (!ok) {
        ctx.err << "amplora: cannot read " << file << "\n";
        return 1;
    }
    primers = tools::ParsePrimerList(app::BoxTextFromOwnedBytes(std::move(bytes)));
    return 0;
}

}  // namespace amplora::cli
