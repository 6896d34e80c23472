// Print, the Help menu and "Send Sequences to Excel Sheet".
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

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

class ShellCommandsTest : public QObject {
    Q_OBJECT

  private:
    MainWindow* window_ = nullptr;
    QList<QUrl> opened_;

    QAction* Action(const char* name) const { return window_->findChild<QAction*>(name); }

  private slots:
    void init() {
        opened_.clear();
        amplora::gui::SetUrlOpener([this](const QUrl& url) {
            opened_ << url;
            return true;
        });
        window_ = new MainWindow;
        window_->show();
    }
    void cleanup() {
        delete window_;
        amplora::gui::SetUrlOpener({});
    }

    void PrintingToAPdfFileWritesAPage() {
        auto* box = window_->findChild<QPlainTextEdit*>("DNA");
        box->setPlainText(">s1\nacgtacgtacgt\n");
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("box.pdf"));
        QVERIFY(amplora::gui::PrintBox(*box, printer));
        QFile pdf(dir.filePath("box.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.contains("/Type /Page"));
        QCOMPARE(box->toPlainText(), QString(">s1\nacgtacgtacgt\n"));
    }

    void PcrHelpIsWrittenToTheHelpFileAndShown() {
        Action("mnuPCRHelp")->trigger();
        auto* viewer = window_->findChild<amplora::gui::ReportViewer*>();
        QVERIFY(viewer != nullptr);
        QCOMPARE(viewer->windowTitle(), QString("PCR Help"));
        QFile help(QString::fromStdString(window_->WorkFiles().help.string()));
        QVERIFY(help.open(QIODevice::ReadOnly));
        QCOMPARE(help.readAll().toStdString(),
                 amplora::base::ToOutputLineEnds(amplora::settings::TagHelpText(), false));
    }

    void UpdateAndManualGoThroughTheUrlOpener() {
        Action("mnuUpdate")->trigger();
        QCOMPARE(opened_.size(), 1);
        QVERIFY(opened_.at(0).toString().startsWith("https://"));
        Action("mnuManual")->trigger();
        // The manual beside the program, or a message that it is missing.
        QVERIFY(opened_.size() == 2 || window_->findChild<QMessageBox*>() != nullptr);
    }

    void AboutShowsVersionRevisionQtAndLicence() {
        Action("mnuAbout")->trigger();
        auto* about = window_->findChild<QMessageBox*>("frmAbout");
        QVERIFY(about != nullptr);
        QVERIFY(about->text().contains(AMPLORA_VERSION));
        QVERIFY(about->text().contains(AMPLORA_REVISION));
        QVERIFY(about->text().contains(qVersion()));
        QVERIFY(about->text().contains("Licence"));
    }

    void SendToExcelWritesTheSheetAndOpensIt() {
        window_->findChild<QPlainTextEdit*>("DNA")->setPlainText(">a\nacgt\n>b\nggcc\n");
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        Action("mnuToExcel")->trigger();
        QVERIFY(ended.wait(5000));
        QCOMPARE(opened_.size(), 1);
        const QString path = opened_.at(0).toLocalFile();
        QVERIFY(path.endsWith(".xlsx"));
        QVERIFY(QFile::exists(path));
        QFile::remove(path);
    }
};

QTEST_MAIN(ShellCommandsTest)
#include "shell_commands_test.moc"
