/*
 * Builds the "gui" subcommand, which replaces this process with the amplora-gui program in the
 * folder of the running executable, passing an optional file to load. The executable's path comes
 * from /proc/self/exe; when it cannot be read or the program is not executable, the command fails
 * with status 1.
 */
#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "cli/commands.hpp"

namespace amplora::cli {
namespace {

// The desktop program built beside this one.
std::filesystem::path SiblingGuiPath() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An unreadable link gives an empty path, which RunGui reports as the program not being built.
    if (ec) return {};
    return self.parent_path() / "amplora-gui";
}

int RunGui(CliContext& ctx, const std::string& file) {
    auto gui = SiblingGuiPath();
    if (gui.empty() || access(gui.c_str(), X_OK) != 0) {
        ctx.err << "amplora: the desktop workbench (amplora-gui) was not built\n";
        return 1;
    }
    std::string program = gui.string();
    // The argv pointers point into these local strings, which stay alive through execv.
    std::vector<char*> argv{program.data()};
    std::string endOfOptions = "--";  // a file named "-x.fa" is not taken for an option
    std::string arg = file;
    if (!arg.empty()) argv.insert(argv.end(), {endOfOptions.data(), arg.data()});
    argv.push_back(nullptr);
    // execv replaces the process image, so buffered output would otherwise be lost.
    ctx.out.flush();
    execv(program.c_str(), argv.data());
    // execv returns only when it fails.
    ctx.err << "amplora: cannot start " << program << "\n";
    return 1;
}

}  // namespace

CommandAction AddGuiCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand("gui", "start the desktop workbench");
    auto file = std::make_shared<std::string>();
    sub->add_option("FILE", *file, "sequence file to load at start-up");
    return [&ctx, file] { return RunGui(ctx, *file); };
}

}  // namespace amplora::cli
