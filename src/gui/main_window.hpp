#pragma once
#include <QList>
#include <QMainWindow>
#include <QString>
#include <filesystem>

#include "app/workspace.hpp"
#include "base/work_files.hpp"
#include "report/report_options.hpp"
#include "settings/settings.hpp"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolBar;
class QWidget;

namespace amplora::gui {

class ElidedLabel;
class LongTask;
class ToolPanels;

// The main window `Oligos`: the sequence box `DNA` with the molecule-type list `ListDNA` and
// its hint label, the tool tree with its parameter panels, the menus and toolbar, two status
// bars and the progress bar `PCRbar`. A thin view over app::Workspace: every edit of the box
// goes to the workspace, and the window shows the box text and status texts it returns.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The workspace behind the window: box text, sequence table, molecule type.
    app::Workspace& Workspace() { return workspace_; }
    const app::Workspace& Workspace() const { return workspace_; }
    // The work files chosen at start-up; reports handed to the desktop are written there.
    const base::WorkFiles& WorkFiles() const { return workFiles_; }
    // Readies `file` for a writer: a work file is checked and never written through a link
    // (base::ClearWorkFile); any other file is left to the writer.
    base::WriteResult PrepareOutput(const std::filesystem::path& file) const {
        return base::ClearWorkFile(workFiles_, file);
    }
    // Where reports are written: the result text file and the XML result file of the
    // preferences, else the work files.
    std::filesystem::path ResultTextFile() const;
    std::filesystem::path ResultXmlFile() const;
    // The design settings, read from the settings file at start-up and edited in the options
    // and preferences windows.
    settings::Settings& Settings() { return settings_; }
    const settings::Settings& Settings() const { return settings_; }
    // The report preferences ("Show Info", "Show Fragment Length", ...) every report reads.
    report::ReportOptions& ReportPreferences() { return settings_.preferences.report; }
    // The report switches of the View menu, "Report as Excel Sheet" (`mnuExcelShow`) and
    // "Report as XML page" (`XMLpage`): checkable, they set ExcelView and XMLview of the
    // report preferences. Panels mirror them in their own check boxes.
    QAction* ExcelSwitch() const { return excelSwitch_; }
    QAction* XmlSwitch() const { return xmlSwitch_; }
    // The settings took effect (the options window's OK): the sequence box's "/?" now gives
    // their option tags.
    void SettingsApplied();
    // The tool tree and its panels; other windows' panels are added here.
    ToolPanels& Tools() { return *tools_; }
    // The runner of long analyses (one at a time, off the window thread).
    LongTask& Tasks() { return *tasks_; }
    // A menu of the menu bar by its caption ("&File", "&Edit", "&PCR", "&Tools", ...), created
    // in its place among File, Edit, View, PCR, Search, Tools, Database, Alignment and Help
    // when it does not exist yet.
    QMenu* Menu(const QString& caption);
    // The progress bar `PCRbar`, its Cancel button and the first status bar's panel 3, used
    // while an analysis runs.
    QProgressBar* ProgressBar() const { return pcrBar_; }
    QPushButton* CancelButton() const { return cancel_; }
    // Shows `text` in the first status bar's panel 3 (what is being done).
    void ShowActivity(const QString& text);

    // Loads the file at `path` into the sequence box as "&Open ..." does (RTF files are read
    // as their plain text); false, after telling the user, when it cannot be read. Given
    // `error`, the message is put there instead of being shown.
    bool OpenSequenceFile(const QString& path, QString* error = nullptr);
    // Runs the interpretation at once on the box as it stands, without waiting for typing to
    // pause.
    void InterpretNow();
    // Puts `text` into the sequence box with the interpretation switched off meanwhile, so the
    // table stays as it is (the alignment search's capitals).
    void ShowListText(std::string text);
    // Disables (busy) or enables the sequence box, the molecule-type list, the commands that
    // change the box and the tool panels while an analysis runs.
    void SetBusy(bool busy);
    // Adds `action` to the commands disabled while an analysis runs (every Run command).
    void LockWhileBusy(QAction* action);

  signals:
    // "Clear Sequence" ran: panels reset their mode (the design panel selects "Standard PCR").
    void SequenceCleared();
    // The sequence table has been replaced (after an interpretation or "Load to Memory").
    void TableChanged();
    // The settings took effect (the options window's OK): panels that show figures computed
    // with them compute them again.
    void SettingsChanged();

  private:
    void BuildCentralArea();
    void BuildStatusBars(QWidget* host);
    void BuildMenus();
    void BuildToolBar();
    QAction* AddAction(QMenu* menu, const QString& caption, const char* name);

    void OnBoxEdited();
    void OnMoleculeTypeChosen(int index);
    void FileOpen();
    void FileLoadToMemory();
    void FileSaveAs();
    void FileClear();
    void FileExample();
    void ToggleInterpretation();

    // Shows the workspace's box text, hint and status texts.
    void ShowBoxText();
    void ShowStatus();

    app::Workspace workspace_;
    base::WorkFiles workFiles_;
    settings::Settings settings_;
    QPlainTextEdit* dna_ = nullptr;
    QComboBox* listDna_ = nullptr;
    QLabel* hint_ = nullptr;
    QStatusBar* statusBar1_ = nullptr;
    QStatusBar* statusBar2_ = nullptr;
    ElidedLabel* panels1_[3] = {};
    ElidedLabel* panels2_[2] = {};
    QProgressBar* pcrBar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QWidget* toolArea_ = nullptr;
    ToolPanels* tools_ = nullptr;
    LongTask* tasks_ = nullptr;
    QAction* interpretation_ = nullptr;
    QAction* excelSwitch_ = nullptr;
    QAction* xmlSwitch_ = nullptr;
    // Commands disabled while an analysis runs.
    QList<QAction*> busyLocked_;
    QToolBar* toolBar_ = nullptr;
    QTimer* interpretTimer_ = nullptr;
    // True while the window itself writes the box, so that the write is not taken for an edit.
    bool writingBox_ = false;
};

}  // namespace amplora::gui
