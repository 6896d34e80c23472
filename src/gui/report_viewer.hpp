#pragma once
#include <QString>
#include <QWidget>
#include <string>

class QHBoxLayout;
class QPlainTextEdit;

namespace amplora::gui {

// A window that shows one report in a fixed-width font, saves it ("Save as") and hands it to
// the desktop's program for text files ("Open externally": the saved file, else the work
// text file, rewritten with the report).
class ReportViewer : public QWidget {
    Q_OBJECT
  public:
    // `text` is the report as the writers produce it (CR LF or LF line ends, UTF-8).
    // `workTextFile` is where "Open externally" writes a report that was not saved.
    ReportViewer(const QString& title, const std::string& text, const QString& workTextFile,
                 QWidget* parent = nullptr);

    // The report text as shown (LF line ends).
    QString Text() const;
    // Writes the report to `path` with LF line ends, whole or not at all; false with the
    // one-line message in `error` on failure.
    bool SaveTo(const QString& path, QString& error);
    // Adds a button `caption` (named `name`) that hands the file at `path`, written beside the
    // report (its XML document or spreadsheet), to the desktop's program for it.
    void AddCompanion(const QString& caption, const char* name, const QString& path);

  private:
    void SaveAs();
    void OpenExternally();
    void OpenWithDesktop(const QString& path);

    QPlainTextEdit* text_;
    QHBoxLayout* buttons_;
    QString workTextFile_;
    QString savedPath_;
};

// Shows `text` in a new report viewer window titled `title`, owned by the main window (so it
// closes with it) when one exists. Every analysis hands its report over through this call.
ReportViewer* ShowReport(const QString& title, const std::string& text);

}  // namespace amplora::gui
