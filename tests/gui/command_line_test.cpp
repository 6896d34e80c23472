// The window's command line, read without any display: for each, the action, its values and
// the one-line usage error.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "gui/command_line.hpp"

using amplora::gui::GuiOptions;
using amplora::gui::ParseGuiOptions;
using Action = GuiOptions::Action;

// QTEST_APPLESS_MAIN creates no QApplication, so ParseGuiOptions is tested as a plain function,
// with no display.
class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void OptionsAndUsageErrors() {
        // The temporary folder supplies real paths for the write checks: a picture path in an
        // existing folder, a folder path not yet created, and a plain file.
        QTemporaryDir dir;
        const QString picture = dir.filePath("x.png");
        const QString folder = dir.filePath("pictures");
        const QString plainFile = dir.filePath("plain.txt");
        // Opening for writing creates plainFile empty, which gives the "Not a directory" case for
        // --screenshots.
        QFile(plainFile).open(QIODevice::WriteOnly);
        // Each case holds the arguments after the program name, the expected action, file, picture
        // and folder, and the error, where an empty error means success. The table covers these
        // cases: quotes around a name are removed; "--" lets a file name start with a dash; Qt's
        // -platform, -style and -reverse are skipped; --screenshot takes a separate or "=" value;
        // --screenshots accepts a folder that does not exist yet. For errors it covers a missing
        // or empty value, a missing parent folder, a folder given as picture, a file given as
        // folder, a second file, a file after --screenshots, and both options together.
        const struct {
            QStringList args;
            Action action;
            QString file, picture, folder;
            QString error;
        } cases[] = {
            {{}, Action::Window, {}, {}, {}, {}},
            {{"seqs.fa"}, Action::Window, "seqs.fa", {}, {}, {}},
            {{"\"my seqs.fa\""}, Action::Window, "my seqs.fa", {}, {}, {}},
            {{"--", "-odd.fa"}, Action::Window, "-odd.fa", {}, {}, {}},
            {{"-platform", "offscreen", "-style", "Fusion", "-reverse", "seqs.fa"},
             Action::Window,
             "seqs.fa",
             {},
             {},
             {}},
            {{"--help"}, Action::Help, {}, {}, {}, {}},
            {{"-h"}, Action::Help, {}, {}, {}, {}},
            {{"--version"}, Action::Version, {}, {}, {}, {}},
            {{"--screenshot", picture}, Action::Screenshot, {}, picture, {}, {}},
            {{"--screenshot", picture, "seqs.fa"}, Action::Screenshot, "seqs.fa", picture, {}, {}},
            {{"--screenshot=" + picture}, Action::Screenshot, {}, picture, {}, {}},
            {{"--screenshots", folder}, Action::Screenshots, {}, {}, folder, {}},
            {{"--bogus"}, Action::Window, {}, {}, {}, "unknown option --bogus"},
            {{"seqs.fa", "-x"}, Action::Window, {}, {}, {}, "unknown option -x"},
            {{"--screenshot"}, Action::Window, {}, {}, {}, "missing value after '--screenshot'"},
            {{"--screenshot", ""},
             Action::Window,
             {},
             {},
             {},
             "missing value after '--screenshot'"},
            {{"--screenshots"}, Action::Window, {}, {}, {}, "missing value after '--screenshots'"},
            {{"--screenshot", "nodir/x.png"},
             Action::Window,
             {},
             {},
             {},
             "cannot write nodir/x.png: the folder nodir does not exist"},
            {{"--screenshot", dir.path()},
             Action::Window,
             {},
             {},
             {},
             "cannot write " + dir.path() + ": Is a directory"},
            {{"--screenshots", plainFile},
             Action::Window,
             {},
             {},
             {},
             "cannot write " + plainFile + ": Not a directory"},
            {{"a.fa", "b.fa"}, Action::Window, {}, {}, {}, "unexpected argument b.fa"},
            {{"--screenshots", folder, "a.fa"},
             Action::Window,
             {},
             {},
             {},
             "unexpected argument a.fa"},
            {{"--screenshot", picture, "--screenshots", folder},
             Action::Window,
             {},
             {},
             {},
             "--screenshot and --screenshots exclude each other"},
        };
        for (const auto& c : cases) {
            // The program name is prepended so that the arguments list starts as argv does.
            const auto parsed = ParseGuiOptions(QStringList{"amplora-gui"} + c.args);
            const QString name = c.args.join(' ');
            // The error is compared first and printed with the arguments on failure. For error
            // cases the remaining fields are not checked.
            QVERIFY2(parsed.error == c.error, qPrintable(name + ": " + parsed.error));
            if (!c.error.isEmpty()) continue;
            QVERIFY2(parsed.options.action == c.action, qPrintable(name));
            QCOMPARE(parsed.options.file, c.file);
            QCOMPARE(parsed.options.picture, c.picture);
            QCOMPARE(parsed.options.folder, c.folder);
        }
        // Where the window is drawn is kept for the display check.
        const auto drawn = ParseGuiOptions({"amplora-gui", "-platform", "xcb", "-display", ":7"});
        QCOMPARE(drawn.options.platform, QString("xcb"));
        QCOMPARE(drawn.options.display, QString(":7"));
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
