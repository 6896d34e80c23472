/*
 * Turns amplora-gui's arguments into GuiOptions or a one-line error, and supplies the help text.
 * ParseGuiOptions registers the program's options together with Qt's own, so that the parser
 * accepts Qt's options instead of calling them unknown. It answers help and version first, and
 * only then weighs the screenshot options and the file count. ParserError and FolderProblem shape
 * the messages.
 */
#include "gui/command_line.hpp"

#include <QCommandLineParser>
#include <QFileInfo>

#include "app/workspace.hpp"
#include "base/output_file.hpp"

namespace amplora::gui {
namespace {

// Qt's own command-line options, taken by QApplication; `value`: it takes a value.
constexpr struct {
    const char* name;
    bool value;
} kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"display", true},
    {"geometry", true},      {"style", true},
    {"stylesheet", true},    {"reverse", false},
    {"widgetcount", false},  {"nograb", false},
    {"dograb", false},
};

// Why `folder` cannot take the pictures of --screenshots, or empty (a missing folder is made
// when the pictures are saved).
QString FolderProblem(const QString& folder) {
    const QFileInfo info(folder);
    // A folder that does not exist yet passes; only an existing path is checked for being a
    // writable directory.
    if (!info.exists()) return {};
    if (!info.isDir()) return "cannot write " + folder + ": Not a directory";
    return info.isWritable() ? QString() : "cannot write " + folder + ": Permission denied";
}

// QCommandLineParser's error as one line: "unknown option --bogus".
QString ParserError(const QCommandLineParser& parser) {
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        // Only the first unknown name is reported, and one-letter names get a single dash: x gives
        // "unknown option -x", bogus gives "unknown option --bogus".
        return "unknown option " + QString(name.size() == 1 ? "-" : "--") + name;
    }
    QString text = parser.errorText();
    // A text ending in a dot loses the dot and gets a lower-case first letter, so "Bad input."
    // becomes "bad input".
    if (text.endsWith('.')) text.chop(1);
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

}  // namespace

QString GuiUsage() {
    return "Usage: amplora-gui [FILE]\n"
           "       amplora-gui --screenshot PICTURE [FILE]\n"
           "       amplora-gui --screenshots FOLDER\n"
           "\n"
           "Amplora: PCR primer design and sequence analysis, the desktop workbench.\n"
           "\n"
           "  FILE                   sequence file to load at start-up (the path may be quoted)\n"
           "  --screenshot PICTURE   save a picture of the window with the example (or FILE), "
           "quit\n"
           "  --screenshots FOLDER   save a picture of every window into FOLDER and quit\n"
           "  -h, --help             print this help and quit\n"
           "  --version              print the version and source revision and quit\n"
           "\n"
           "Qt's own options (-platform, -style, ...) are accepted too.\n";
}

ParsedGuiOptions ParseGuiOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    // In this mode a single-dash word such as -platform is read as the long option platform
    // instead of a run of one-letter options, which is what lets Qt's options through.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version("version");
    const QCommandLineOption screenshot("screenshot", {}, "PICTURE");
    const QCommandLineOption screenshots("screenshots", {}, "FOLDER");
    parser.addOptions({help, version, screenshot, screenshots});
    for (const auto& qt : kQtOptions) {
        // Qt's options are registered only so that they parse; of their values, only platform and
        // display are read back.
        parser.addOption(qt.value ? QCommandLineOption(qt.name, {}, "VALUE")
                                  : QCommandLineOption(qt.name));
    }
    ParsedGuiOptions parsed;
    GuiOptions& o = parsed.options;
    // On a parse error nothing else is filled in, not even platform or display.
    if (!parser.parse(arguments)) {
        parsed.error = ParserError(parser);
        return parsed;
    }
    // Platform and display are read before help and version return, so every successful parse
    // carries them.
    o.platform = parser.value("platform");
    o.display = parser.value("display");
    if (parser.isSet(help)) {
        o.action = GuiOptions::Action::Help;
        return parsed;
    }
    if (parser.isSet(version)) {
        o.action = GuiOptions::Action::Version;
        return parsed;
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(screenshot) && parser.isSet(screenshots)) {
        parsed.error = "--screenshot and --screenshots exclude each other";
    } else if (files.size() > 1 || (parser.isSet(screenshots) && !files.isEmpty())) {
        parsed.error = "unexpected argument " + files.last();
    } else if (parser.isSet(screenshot)) {
        o.action = GuiOptions::Action::Screenshot;
        o.picture = parser.value(screenshot);
        // The path check runs even for an empty value, but an empty value reports the missing
        // value rather than the check's message.
        const base::WriteResult check = base::CheckOutputPath(o.picture.toStdString());
        if (o.picture.isEmpty()) {
            parsed.error = "missing value after '--screenshot'";
        } else if (!check) {
            parsed.error = QString::fromStdString(check.message);
        }
    } else if (parser.isSet(screenshots)) {
        o.action = GuiOptions::Action::Screenshots;
        o.folder = parser.value(screenshots);
        parsed.error =
            o.folder.isEmpty() ? "missing value after '--screenshots'" : FolderProblem(o.folder);
    }
    // The file is stored even when an error was set above.
    if (!files.isEmpty()) {
        o.file = QString::fromStdString(app::CommandLinePath(files.first().toStdString()));
    }
    return parsed;
}

}  // namespace amplora::gui
