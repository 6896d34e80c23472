// Print, the Help menu and "Send Sequences to Excel Sheet".
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "base/line_ends.hpp"
#include "build_info.hpp"
#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/print_command.hpp"
#include "gui/report_viewer.hpp"
#include "gui/url_opener.hpp"
#include "settings/tag_help.hpp"

using amplora::gui::LongTask;
using amplora::gui::MainWindow;

// Every test gets a fresh, shown MainWindow. URL opening is redirected to a recorder, so nothing
// external starts. XDG_RUNTIME_DIR points at a temporary folder, so the window's work files land
// there.
class ShellCommandsTest : public QObject {
    Q_OBJECT

  private:
    MainWindow* window_ = nullptr;
    // The URLs handed to the opener, in call order; cleared in each init.
    QList<QUrl> opened_;
    std::unique_ptr<QTemporaryDir> runtime_;  // the user's runtime folder, for the work files

    QAction* Action(const char* name) const { return window_->findChild<QAction*>(name); }

  private slots:
    void init() {
        opened_.clear();
        // Returning true reports to the window that the URL was opened.
        amplora::gui::SetUrlOpener([this](const QUrl& url) {
            opened_ << url;
            return true;
        });
        // Created and exported before the window is built, so the window's work folder lies inside
        // it, as the first check below requires.
        runtime_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", runtime_->path().toLocal8Bit());
        window_ = new MainWindow;
        window_->show();
    }
    void cleanup() {
        delete window_;
        // An empty opener drops the lambda that captures this test object.
        amplora::gui::SetUrlOpener({});
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // "Open externally" writes the report into the private work folder, replacing a link
    // planted there instead of writing through it, and leaves ./result.txt alone.
    void OpenExternallyNeverWritesThroughALink() {
        // The work folder must be the "amplora" subfolder of the runtime folder.
        const amplora::base::WorkFiles& work = window_->WorkFiles();
        QCOMPARE(QString::fromStdString(work.folder.string()),
                 QDir(runtime_->path()).filePath("amplora"));
        QTemporaryDir users;
        const QString usersFile = users.filePath("notes.txt");
        const QString cwdReport = users.filePath("result.txt");
        for (const QString& path : {usersFile, cwdReport}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the user's own text\n");
        }
        // A symlink planted at the report's work path points at the user's own file.
        QVERIFY(QFile::link(usersFile, QString::fromStdString(work.text.string())));
        const QString startDir = QDir::currentPath();
        // The working folder also holds a result.txt, so a write to a relative result.txt would
        // overwrite the user's text there.
        QDir::setCurrent(users.path());
        // The report is given with CRLF ends; the file is expected with LF below.
        amplora::gui::ReportViewer* viewer = amplora::gui::ShowReport("Report", "report\r\n");
        QTest::mouseClick(viewer->findChild<QPushButton*>("ReportOpen"), Qt::LeftButton);
        // The working folder is restored before the checks, because a failing QCOMPARE returns
        // early and the temporary folder is then removed.
        QDir::setCurrent(startDir);
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(opened_.at(0).toLocalFile(), QString::fromStdString(work.text.string()));
        // The link must have been replaced by a regular file.
        QVERIFY(!QFileInfo(QString::fromStdString(work.text.string())).isSymLink());
        for (const QString& path : {usersFile, cwdReport}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("the user's own text\n"));
        }
        QFile report(QString::fromStdString(work.text.string()));
        QVERIFY(report.open(QIODevice::ReadOnly));
        QCOMPARE(report.readAll(), QByteArray("report\n"));
    }

    void PrintingToAPdfFileWritesAPage() {
        auto* box = window_->findChild<QPlainTextEdit*>("DNA");
        box->setPlainText(">s1\nacgtacgtacgt\n");
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("box.pdf"));
        // PrintBox returns true when the page was printed.
        QVERIFY(amplora::gui::PrintBox(*box, printer));
        QFile pdf(dir.filePath("box.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // A PDF header and at least one page object.
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.contains("/Type /Page"));
        // Printing must leave the box text untouched.
        QCOMPARE(box->toPlainText(), QString(">s1\nacgtacgtacgt\n"));
    }

    void PcrHelpIsWrittenToTheHelpFileAndShown() {
        Action("mnuPCRHelp")->trigger();
        auto* viewer = window_->findChild<amplora::gui::ReportViewer*>();
        QVERIFY(viewer != nullptr);
        QCOMPARE(viewer->windowTitle(), QString("PCR Help"));
        QFile help(QString::fromStdString(window_->WorkFiles().help.string()));
        QVERIFY(help.open(QIODevice::ReadOnly));
        // The help file must match TagHelpText byte for byte after ToOutputLineEnds with false.
        QCOMPARE(help.readAll().toStdString(),
                 amplora::base::ToOutputLineEnds(amplora::settings::TagHelpText(), false));
    }

    void UpdateAndManualGoThroughTheUrlOpener() {
        Action("mnuUpdate")->trigger();
        QCOMPARE(opened_.size(), 1);
        // Update must go through the recorder with an https address.
        QVERIFY(opened_.at(0).toString().startsWith("https://"));
        Action("mnuManual")->trigger();
        // The manual beside the program, or a message that it is missing.
        QVERIFY(opened_.size() == 2 || window_->findChild<QMessageBox*>() != nullptr);
    }

    void AboutShowsVersionRevisionQtAndLicence() {
        Action("mnuAbout")->trigger();
        auto* about = window_->findChild<QMessageBox*>("frmAbout");
        QVERIFY(about != nullptr);
        // The version and revision come from build_info.hpp.
        QVERIFY(about->text().contains(AMPLORA_VERSION));
        QVERIFY(about->text().contains(AMPLORA_REVISION));
        QVERIFY(about->text().contains(qVersion()));
        QVERIFY(about->text().contains("Licence"));
    }

    void SendToExcelWritesTheSheetAndOpensIt() {
        window_->findChild<QPlainTextEdit*>("DNA")->setPlainText(">a\nacgt\n>b\nggcc\n");
        // The spy is attached before the trigger, so an early Ended is not missed.
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        Action("mnuToExcel")->trigger();
        // The sheet is written by a long task; the test waits up to five seconds.
        QVERIFY(ended.wait(5000));
        QCOMPARE(opened_.size(), 1);
        const QString path = opened_.at(0).toLocalFile();
        QVERIFY(path.endsWith(".xlsx"));
        QVERIFY(QFile::exists(path));
        // Removed here because the sheet's folder is not a temporary one the test owns.
        QFile::remove(path);
    }
};

QTEST_MAIN(ShellCommandsTest)
#include "shell_commands_test.moc"
