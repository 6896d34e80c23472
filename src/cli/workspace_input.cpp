/*
 * Loads sequences into an app::Workspace from the built-in example, from files, or from stdin.
 * There are three ways in. With load-to-memory, all inputs stream through LoadToMemory. A single
 * regular text file may be interpreted as it is read. Otherwise all inputs are read whole, joined
 * with CRLF and set as box text. Afterwards stderr notes any left-out sequences and
 * protein-looking input. ctx.step follows each stage, so RunAction's messages name the stage that
 * failed.
 */
#include "cli/workspace_input.hpp"

#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>

#include "app/load_input.hpp"
#include "app/read_bytes.hpp"
#include "base/binary_text.hpp"

namespace amplora::cli {
namespace {

bool IsStdin(const std::string& file) {
    return file == "-";
}

// The box text of all files, or false with a message when one cannot be read.
bool ReadBoxText(CliContext& ctx, const std::vector<std::string>& files, std::string& box) {
    // Files are read in order, and the first one that cannot be read stops the loop.
    for (size_t i = 0; i < files.size(); ++i) {
        std::string bytes;
        std::string error;
        const bool ok = IsStdin(files[i])
                            ? app::ReadInputBytes(ctx.in, app::kStandardInput, bytes, error)
                            : app::ReadFileBytes(files[i], bytes, error);
        if (!ok) {
            ctx.err << "amplora: " << error << "\n";
            return false;
        }
        std::string text = app::BoxTextFromOwnedBytes(std::move(bytes));
        if (i == 0) {
            box = std::move(text);
        } else {
            // CRLF between files keeps the last line of one file apart from the first line of the
            // next: "a" and "b" become "a\r\nb".
            box += "\r\n";
            box += text;
        }
    }
    return true;
}

// A single regular file whose text qualifies is interpreted as it is read, its text never held
// whole (app::Workspace::InterpretStream); false when the box must read it.
bool InterpretAsRead(CliContext& ctx, const std::vector<std::string>& files, app::Workspace& ws) {
    std::error_code ignored;
    // Stdin, pipes and multiple files go to the box instead. The error_code makes a missing file
    // return false rather than throw.
    if (files.size() != 1 || !std::filesystem::is_regular_file(files[0], ignored)) return false;
    std::string error;
    // An open failure is not reported here; the box path reports it when it reads the file.
    std::unique_ptr<base::DecodedInput> in = app::OpenInputStream(files[0], error);
    // A file that is no text, or a cut or corrupt one, is worded when the box reads it.
    if (!in || base::LooksLikeBinary(in->Head())) return false;
    ctx.step = "interpret the sequences";
    if (ws.InterpretStream(*in)) return true;
    // If InterpretStream declines, the box path reads the file again, so the step goes back to
    // reading.
    ctx.step = "read the sequences";
    return false;
}

int LoadLines(CliContext& ctx, const std::vector<std::string>& files, app::Workspace& ws) {
    // `opened` keeps each decoder alive while LoadToMemory reads through the raw istream pointers
    // in `inputs`, which follow the order of `files`.
    std::vector<std::unique_ptr<base::DecodedInput>> opened;
    std::vector<std::istream*> inputs;
    for (const std::string& name : files) {
        std::string error;
        opened.push_back(IsStdin(name) ? app::OpenLoadStream(ctx.in, app::kStandardInput, error)
                                       : app::OpenLoadInput(name, error));
        if (!opened.back()) {
            ctx.err << "amplora: " << error << "\n";
            // Failing to open any input ends the load before anything is loaded.
            return 1;
        }
        inputs.push_back(opened.back().get());
    }
    ws.LoadToMemory(inputs);
    for (size_t i = 0; i < files.size(); ++i) {
        // Read errors are checked after loading with bad(); only the first failing input is
        // reported, with "-" named as standard input.
        if (opened[i]->bad()) {
            const std::string name = IsStdin(files[i]) ? app::kStandardInput : files[i];
            ctx.err << "amplora: " << app::StreamError(*opened[i], name) << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace

int LoadWorkspace(CliContext& ctx, app::Workspace& ws, SequenceUse use) {
    const CommonOptions& o = ctx.common;
    ctx.step = "read the sequences";
    // The molecule type is set before any text is read, so interpretation uses it.
    ws.SetMoleculeType(o.protein ? seq::MoleculeType::Protein : seq::MoleculeType::DnaRna);
    if (o.example) {
        if (!o.files.empty()) {
            // --example together with sequence files is a usage error, status 2.
            ctx.err << "amplora: --example takes no sequence file\n";
            return 2;
        }
        ws.Example();
    } else {
        std::vector<std::string> files = o.files;
        // With no files given, stdin is read.
        if (files.empty()) files.push_back("-");
        if (o.loadToMemory) {
            if (int status = LoadLines(ctx, files, ws); status != 0) return status;
        } else if (use == SequenceUse::kAsRead || !InterpretAsRead(ctx, files, ws)) {
            std::string box;
            if (!ReadBoxText(ctx, files, box)) return 1;
            ctx.step = "interpret the sequences";
            ws.SetBoxText(std::move(box));
        }
    }
    // When the table left sequences out, its third status panel text is written to stderr.
    if (ws.Table().LeftOut() > 0) ctx.err << "amplora: " << ws.Status().Panel3 << "\n";
    // The protein note is given only when nucleotides are expected.
    if (use == SequenceUse::kNucleotides && ws.LooksLikeProtein()) {
        ctx.err << "amplora: " << app::kProteinNote << "\n";
    }
    return 0;
}

bool NoSequences(CliContext& ctx, const app::Workspace& ws) {
    // An empty table is reported once here, and true is returned.
    if (ws.Table().Count() > 0) return false;
    ctx.err << "amplora: no sequences; nothing written\n";
    return true;
}

}  // namespace amplora::cli
