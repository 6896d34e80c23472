/*
 * Shows a report in its own window with a fixed-width font, and lets the user save it or open it
 * in the desktop's program for text. ShowReport creates each viewer under the main window when one
 * is found and gives it the main window's result text file as its work file. SaveTo is the single
 * writing path: "Save as..." and "Open externally" both go through it. It records the last
 * successful path, so later saves start there and later opens reuse it. AddCompanion slots buttons
 * for extra files into the button row.
 */
#include "gui/report_viewer.hpp"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <string_view>

#include "base/line_ends.hpp"
#include "base/output_file.hpp"
#include "gui/fonts.hpp"
#include "gui/main_window.hpp"
#include "gui/url_opener.hpp"

namespace amplora::gui {
namespace {

// The main window, which owns every report window.
MainWindow* MainWindowOrNull() {
    // Returns the first top-level widget that is a MainWindow, or null when there is none;
    // ShowReport then falls back to the default work files.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow*>(widget)) return window;
    }
    return nullptr;
}

// Reports with a line longer than this are wrapped at the window's width: a line of many
// thousand characters (a 4-cutter's positions on a genome) would otherwise be laid out and
// painted whole on every scroll, and the window would freeze.
constexpr size_t kLongestUnwrappedLine = 4096;

bool HasVeryLongLine(std::string_view text) {
    size_t start = 0;
    // Walks the text line by line: `end` is each newline and `start` is the first character after
    // the previous one. Example: for "ab\ncdef" the loop sees a line of 2 and the final return
    // sees a line of 4. A line of exactly 4096 characters still counts as short.
    for (size_t end = text.find('\n'); end != std::string_view::npos;
         start = end + 1, end = text.find('\n', start)) {
        if (end - start > kLongestUnwrappedLine) return true;
    }
    return text.size() - start > kLongestUnwrappedLine;
}

}  // namespace

ReportViewer::ReportViewer(const QString& title, const std::string& text,
                           const QString& workTextFile, QWidget* parent)
    : QWidget(parent, Qt::Window), workTextFile_(workTextFile) {
    setObjectName("ReportViewer");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("ReportText");
    text_->setReadOnly(true);
    text_->setFont(SequenceFont());
    // The long-line check runs on the converted text, which is the same text that goes into the
    // editor.
    const std::string shown = base::ToOutputLineEnds(text, false);
    if (HasVeryLongLine(shown)) {
        // Breaking anywhere, not only at spaces, lets even a line without spaces be wrapped.
        text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    } else {
        text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    text_->setPlainText(QString::fromStdString(shown));

    auto* save = new QPushButton(tr("Save as..."), this);
    save->setObjectName("ReportSave");
    auto* open = new QPushButton(tr("Open externally"), this);
    open->setObjectName("ReportOpen");
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName("ReportClose");
    connect(save, &QPushButton::clicked, this, &ReportViewer::SaveAs);
    connect(open, &QPushButton::clicked, this, &ReportViewer::OpenExternally);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    buttons_ = new QHBoxLayout;
    buttons_->addWidget(save);
    buttons_->addWidget(open);
    buttons_->addStretch(1);
    buttons_->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons_);
    resize(860, 640);
}

QString ReportViewer::Text() const {
    return text_->toPlainText();
}

bool ReportViewer::SaveTo(const QString& path, QString& error) {
    const auto* owner = qobject_cast<const MainWindow*>(parentWidget());
    base::WriteResult written =
        owner != nullptr ? owner->PrepareOutput(path.toStdString()) : base::WriteResult();
    // The text is written back from the editor, so the saved file has the line ends as shown.
    if (written) written = base::WriteWholeFile(path.toStdString(), Text().toStdString());
    if (!written) {
        error = QString::fromStdString(written.message);
        return false;
    }
    // The path is recorded only after success, so a failed save leaves the previous path in force.
    savedPath_ = path;
    return true;
}

void ReportViewer::AddCompanion(const QString& caption, const char* name, const QString& path) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(path);
    connect(button, &QPushButton::clicked, this, [this, path] { OpenWithDesktop(path); });
    // After "Save as..." and "Open externally", before the stretch.
    buttons_->insertWidget(buttons_->count() - 2, button);
}

void ReportViewer::OpenWithDesktop(const QString& path) {
    if (!OpenUrl(QUrl::fromLocalFile(path))) {
        QMessageBox::warning(this, windowTitle(),
                             tr("No program is registered to open %1.").arg(path));
    }
}

void ReportViewer::SaveAs() {
    // With nothing saved yet, the dialog starts at result.txt in the current folder.
    QString start = savedPath_.isEmpty() ? QDir::current().filePath("result.txt") : savedPath_;
    QString path = QFileDialog::getSaveFileName(this, tr("Save File As..."), start,
                                                tr("Text (*.txt);;All Files (*.*)"));
    if (path.isEmpty()) return;
    QString error;
    if (!SaveTo(path, error)) {
        QMessageBox::warning(this, windowTitle(), error);
    }
}

void ReportViewer::OpenExternally() {
    // An unsaved report is first written to the work file. SaveTo then records that path, so later
    // presses open the file again without rewriting it.
    if (savedPath_.isEmpty()) {
        QString error;
        if (!SaveTo(workTextFile_, error)) {
            QMessageBox::warning(this, windowTitle(), error);
            return;
        }
    }
    OpenWithDesktop(savedPath_);
}

ReportViewer* ShowReport(const QString& title, const std::string& text) {
    MainWindow* owner = MainWindowOrNull();
    // Without a main window, the work file comes from base::ChooseWorkFiles and the viewer has no
    // parent.
    const std::filesystem::path workText =
        owner != nullptr ? owner->ResultTextFile() : base::ChooseWorkFiles().text;
    auto* viewer = new ReportViewer(title, text, QString::fromStdString(workText.string()), owner);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

}  // namespace amplora::gui
