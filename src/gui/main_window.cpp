/*
 * Builds the main window: the tool tree and panel stack beside the sequence box, two status bars,
 * the menus, the toolbar and the tool panels. It also keeps the box text and the workspace in
 * step. Edits to the box reach the workspace through InterpretNow, at once for small boxes and
 * after a pause for large ones. When the workspace changes the text itself, ShowBoxText writes it
 * back with writingBox_ set, so the write isn't read as a user edit. Each change ends with
 * ShowStatus and TableChanged, and a pending delayed interpretation is flushed before any change
 * that depends on the current text.
 */
#include "gui/main_window.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "app/memory_status.hpp"
#include "app/settings_location.hpp"
#include "base/line_ends.hpp"
#include "base/output_file.hpp"
#include "gui/elided_label.hpp"
#include "gui/fonts.hpp"
#include "gui/long_task.hpp"
#include "gui/memory_guard.hpp"
#include "gui/panel_list.hpp"
#include "gui/tool_panels.hpp"
#include "report/stamp.hpp"
#include "settings/settings_file.hpp"

namespace amplora::gui {
namespace {

// Boxes up to this many characters are interpreted on every edit; larger ones once typing
// pauses for kInterpretDelayMs, so that a huge paste or fast typing is read once.
constexpr int kImmediateInterpretChars = 200000;
// Every edit of a large box restarts the single-shot timer, so interpretation waits until 300 ms
// pass with no edit.
constexpr int kInterpretDelayMs = 300;
// The least width of the tool panel area, in pixels.
constexpr int kToolPanelWidth = 350;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Oligos");
    setWindowTitle(FromStd(report::ProgramTitle()));

    // The work files are chosen first because the output and XML names then point at them. A
    // settings file read afterwards may replace those names again.
    workFiles_ = base::ChooseWorkFiles();
    workspace_.Status().SecondPanel1 = app::MemoryStatusNow();
    settings_ = settings::DataLoad();
    settings_.preferences.OutputFileName = workFiles_.text.string();
    settings_.preferences.XmlFileName = workFiles_.xml.string();
    if (!workFiles_.problem.empty()) {
        // A zero-delay timer shows the warning once the event loop runs, after the window is up
        // rather than during construction.
        QTimer::singleShot(0, this, [this] {
            QMessageBox::warning(this, windowTitle(),
                                 tr("No private folder for the work files: %1. Reports are "
                                    "shown but cannot be handed to the desktop.")
                                     .arg(FromStd(workFiles_.problem)));
        });
    }
    if (std::filesystem::path file = app::FindSettingsFile(); !file.empty()) {
        std::error_code ec;
        // A failed read warns only when the file exists. That check uses an error_code, so a
        // filesystem error counts as absent instead of throwing.
        if (!settings::ReadSettingsFile(file, settings_) && std::filesystem::exists(file, ec)) {
            // Said once the window is up; the defaults stay.
            QTimer::singleShot(0, this, [this, file] {
                QMessageBox::warning(this, windowTitle(),
                                     tr("Cannot read the settings file %1; the defaults are used.")
                                         .arg(FromStd(file.string())));
            });
        }
    }
    // The workspace keeps its own copy of comline, and SettingsApplied copies it again after the
    // settings change.
    workspace_.comline = settings_.comline;

    interpretTimer_ = new QTimer(this);
    interpretTimer_->setSingleShot(true);
    interpretTimer_->setInterval(kInterpretDelayMs);
    connect(interpretTimer_, &QTimer::timeout, this, &MainWindow::InterpretNow);

    // The central area must exist before LongTask, because the LongTask constructor connects to
    // the Cancel button built in BuildStatusBars.
    BuildCentralArea();
    tasks_ = new LongTask(*this);
    BuildMenus();
    BuildToolBar();
    AddToolPanels(*this);
    // Called once so that the status bars, the hint and the molecule list reflect the starting
    // workspace.
    ShowStatus();
    resize(1200, 760);
}

// An empty chosen name falls back to the work file; any other name is used as given.
std::filesystem::path MainWindow::ResultTextFile() const {
    const std::string& chosen = settings_.preferences.OutputFileName;
    return chosen.empty() ? workFiles_.text : std::filesystem::path(chosen);
}

std::filesystem::path MainWindow::ResultXmlFile() const {
    const std::string& chosen = settings_.preferences.XmlFileName;
    return chosen.empty() ? workFiles_.xml : std::filesystem::path(chosen);
}

void MainWindow::SettingsApplied() {
    workspace_.comline = settings_.comline;
    emit SettingsChanged();
}

MainWindow::~MainWindow() {
    // Deleting the child also removes it from the window's children, so Qt's later cleanup doesn't
    // delete it again.
    delete tasks_;  // stops a running analysis while the window is still whole
}

void MainWindow::BuildCentralArea() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(4);

    // The tool tree and the parameter panel it switches; hidden until a panel is added.
    toolArea_ = new QWidget(central);
    auto* toolLayout = new QHBoxLayout(toolArea_);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    auto* tree = new QTreeWidget(toolArea_);
    tree->setObjectName("ToolTree");
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setFixedWidth(170);
    auto* stack = new QStackedWidget(toolArea_);
    stack->setObjectName("ToolPanelArea");
    // At least this wide, and widened by ToolPanels to its widest panel, so that switching
    // panels or modes never moves the splitter and no caption is cut.
    stack->setMinimumWidth(kToolPanelWidth);
    toolLayout->addWidget(tree);
    toolLayout->addWidget(stack, 1);
    tools_ = new ToolPanels(tree, stack, this);
    // Stays hidden until ToolPanels emits PanelShown; nothing here hides it again.
    toolArea_->hide();
    connect(tools_, &ToolPanels::PanelShown, toolArea_, &QWidget::show);

    // The sequence box with the molecule-type list and its hint above it.
    auto* boxArea = new QWidget(central);
    auto* boxLayout = new QVBoxLayout(boxArea);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    auto* typeRow = new QHBoxLayout;
    listDna_ = new QComboBox(boxArea);
    listDna_->setObjectName("ListDNA");
    listDna_->addItems({"DNA & RNA", "Protein"});
    listDna_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    hint_ = new QLabel(boxArea);
    hint_->setObjectName("HintLabel");
    hint_->setWordWrap(true);
    typeRow->addWidget(listDna_, 0, Qt::AlignTop);
    typeRow->addWidget(hint_, 1);
    dna_ = new QPlainTextEdit(boxArea);
    dna_->setObjectName("DNA");
    dna_->setFont(SequenceFont());
    dna_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // WrapAnywhere breaks long unbroken runs of letters at the box width instead of only at
    // spaces.
    dna_->setWordWrapMode(QTextOption::WrapAnywhere);
    boxLayout->addLayout(typeRow);
    boxLayout->addWidget(dna_, 1);
    connect(dna_, &QPlainTextEdit::textChanged, this, &MainWindow::OnBoxEdited);
    // ShowStatus also changes this index, and it blocks signals while doing so to keep this slot
    // from running.
    connect(listDna_, &QComboBox::currentIndexChanged, this, &MainWindow::OnMoleculeTypeChosen);

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    // Panes can't collapse to zero width, and only the box pane stretches, so the tool area keeps
    // its width when the window is resized.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(toolArea_);
    splitter->addWidget(boxArea);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    BuildStatusBars(central);
    setCentralWidget(central);
}

void MainWindow::BuildStatusBars(QWidget* host) {
    statusBar1_ = new QStatusBar(host);
    statusBar1_->setObjectName("StatusBar1");
    statusBar1_->setSizeGripEnabled(false);
    // Stretch 1:4:2 for panels 1 to 3; index 2 is the activity panel that ShowActivity and
    // LongTask write.
    const int stretch1[3] = {1, 4, 2};
    for (int i = 0; i < 3; ++i) {
        panels1_[i] = new ElidedLabel(statusBar1_);
        panels1_[i]->setObjectName(QString("Panel%1").arg(i + 1));
        statusBar1_->addWidget(panels1_[i], stretch1[i]);
    }
    pcrBar_ = new QProgressBar(statusBar1_);
    pcrBar_->setObjectName("PCRbar");
    pcrBar_->setFixedWidth(180);
    pcrBar_->setTextVisible(false);
    pcrBar_->setValue(0);
    cancel_ = new QPushButton(tr("Cancel"), statusBar1_);
    cancel_->setObjectName("CancelButton");
    cancel_->hide();
    statusBar1_->addPermanentWidget(pcrBar_);
    statusBar1_->addPermanentWidget(cancel_);

    statusBar2_ = new QStatusBar(host);
    statusBar2_->setObjectName("StatusBar2");
    const int stretch2[2] = {2, 3};
    for (int i = 0; i < 2; ++i) {
        panels2_[i] = new ElidedLabel(statusBar2_);
        panels2_[i]->setObjectName(QString("Panel%1").arg(i + 1));
        statusBar2_->addWidget(panels2_[i], stretch2[i]);
    }
    // host's layout is the QVBoxLayout from BuildCentralArea, so the bars stack below the
    // splitter; the layout must be set before this call.
    host->layout()->addWidget(statusBar1_);
    host->layout()->addWidget(statusBar2_);
}

void MainWindow::ShowActivity(const QString& text) {
    panels1_[2]->SetText(text);
}

void MainWindow::OnBoxEdited() {
    // Writes by ShowBoxText set writingBox_, so the workspace's own text isn't interpreted again.
    if (writingBox_) return;
    // For example, a 150000-character box is read at once, while a 250000-character one waits for
    // the timer.
    if (dna_->document()->characterCount() <= kImmediateInterpretChars) {
        InterpretNow();
    } else {
        interpretTimer_->start();
    }
}

void MainWindow::InterpretNow() {
    interpretTimer_->stop();
    // The box text is converted to CR LF before it reaches the workspace, and the comparison below
    // uses the same converted text, so line-end differences alone don't rewrite the box.
    std::string text = base::ToCrLf(dna_->toPlainText().toStdString());
    ChangeWorkspace(this, workspace_, tr("interpret the sequences"),
                    [&] { workspace_.SetBoxText(text); });
    // The interpretation rewrites the box when it replaced "/?" with the option tags.
    if (workspace_.BoxText() != text) ShowBoxText();
    ShowStatus();
    emit TableChanged();
}

void MainWindow::ShowListText(std::string text) {
    // The text is stored with EditOrNot 0 and the action unchecked, then both end as 1 and
    // checked, whatever they were before. interpretation_ has to exist here, because this method
    // doesn't check it for null.
    workspace_.EditOrNot = 0;
    interpretation_->setChecked(false);
    workspace_.SetBoxText(std::move(text));
    ShowBoxText();
    workspace_.EditOrNot = 1;
    interpretation_->setChecked(true);
}

void MainWindow::OnMoleculeTypeChosen(int index) {
    // A pending delayed interpretation runs first, so the type change applies to the latest box
    // text.
    if (interpretTimer_->isActive()) InterpretNow();
    // Index 1 is Protein, matching the order given to addItems; every other index means DNA & RNA.
    auto type = index == 1 ? seq::MoleculeType::Protein : seq::MoleculeType::DnaRna;
    ChangeWorkspace(this, workspace_, tr("interpret the sequences"),
                    [&] { workspace_.SetMoleculeType(type); });
    // ShowBoxText writes the box only when the workspace text differs from it.
    ShowBoxText();
    ShowStatus();
    emit TableChanged();
}

void MainWindow::ToggleInterpretation() {
    if (interpretTimer_->isActive()) InterpretNow();
    ChangeWorkspace(this, workspace_, tr("interpret the sequences"),
                    [&] { workspace_.ToggleInterpretation(); });
    // The check mark follows the EditOrNot value the workspace ends with, not the click.
    interpretation_->setChecked(workspace_.EditOrNot == 1);
    ShowBoxText();
    ShowStatus();
    emit TableChanged();
}

// With errorText null, a failed open shows a message box; otherwise the caller gets the text and
// no box appears. When ChangeWorkspace refuses, false comes back with errorText untouched.
bool MainWindow::OpenSequenceFile(const QString& path, QString* errorText) {
    interpretTimer_->stop();
    std::string error;
    bool opened = false;
    if (!ChangeWorkspace(this, workspace_, tr("open %1").arg(path),
                         [&] { opened = workspace_.OpenFile(path.toStdString(), error); })) {
        return false;
    }
    if (!opened) {
        if (errorText != nullptr) {
            *errorText = FromStd(error);
        } else {
            QMessageBox::warning(this, windowTitle(), FromStd(error));
        }
        return false;
    }
    ShowBoxText();
    ShowStatus();
    emit TableChanged();
    return true;
}

void MainWindow::FileOpen() {
    QString path = QFileDialog::getOpenFileName(
        this, "Open Text File with DNA or Protein Sequence (Fasta, GenBank, Mega, Blast)", {},
        tr("All Files (*)"));
    if (!path.isEmpty()) OpenSequenceFile(path);
}

void MainWindow::FileLoadToMemory() {
    QString path = QFileDialog::getOpenFileName(
        this, "Open Text File (or RTF) with DNA or Protein Sequence", {}, tr("All Files (*)"));
    if (path.isEmpty()) return;
    interpretTimer_->stop();
    std::string error;
    bool loaded = false;
    // Unlike OpenSequenceFile, this refreshes the box and status even when loading failed, and the
    // warning comes after the refresh.
    if (!ChangeWorkspace(this, workspace_, tr("load %1").arg(path), [&] {
            loaded = workspace_.LoadToMemoryFile(path.toStdString(), error);
        })) {
        return;
    }
    ShowBoxText();
    ShowStatus();
    emit TableChanged();
    if (!loaded) QMessageBox::warning(this, windowTitle(), FromStd(error));
}

void MainWindow::FileSaveAs() {
    QString path = QFileDialog::getSaveFileName(this, "Save File As...", {},
                                                tr("Text (*.txt);;All Files (*)"));
    if (path.isEmpty()) return;
    // Saves the box text as it stands, without the CR LF conversion that InterpretNow applies and
    // without going through the workspace.
    const base::WriteResult written =
        base::WriteWholeFile(path.toStdString(), dna_->toPlainText().toStdString());
    if (!written) QMessageBox::warning(this, windowTitle(), FromStd(written.message));
}

void MainWindow::FileClear() {
    interpretTimer_->stop();
    // Clearing doesn't go through ChangeWorkspace, and SequenceCleared is emitted before
    // TableChanged.
    workspace_.ClearSequence();
    ShowBoxText();
    ShowStatus();
    emit SequenceCleared();
    emit TableChanged();
}

void MainWindow::FileExample() {
    interpretTimer_->stop();
    ChangeWorkspace(this, workspace_, tr("load the example"), [&] { workspace_.Example(); });
    ShowBoxText();
    ShowStatus();
    emit TableChanged();
}

void MainWindow::ShowBoxText() {
    // Comparing first skips setPlainText when nothing changed, which avoids a textChanged signal
    // and a reset of the cursor and undo history.
    QString text = FromStd(base::ToOutputLineEnds(workspace_.BoxText(), false));
    if (text != dna_->toPlainText()) {
        writingBox_ = true;
        dna_->setPlainText(text);
        writingBox_ = false;
    }
}

void MainWindow::ShowStatus() {
    const app::StatusTexts& status = workspace_.Status();
    panels1_[0]->SetText(FromStd(status.Panel1));
    panels1_[1]->SetText(FromStd(status.Panel2));
    panels1_[2]->SetText(FromStd(status.Panel3));
    panels2_[0]->SetText(FromStd(status.SecondPanel1));
    panels2_[1]->SetText(FromStd(status.SecondPanel2));
    hint_->setText(FromStd(workspace_.HintText()));
    int type = workspace_.MoleculeType() == seq::MoleculeType::Protein ? 1 : 0;
    if (listDna_->currentIndex() != type) {
        // Signals are blocked so that setting the index doesn't call OnMoleculeTypeChosen and
        // interpret the box again.
        QSignalBlocker block(listDna_);
        listDna_->setCurrentIndex(type);
    }
    // The null check lets ShowStatus run before the interpretation action exists.
    if (interpretation_ != nullptr) interpretation_->setChecked(workspace_.EditOrNot == 1);
}

void MainWindow::LockWhileBusy(QAction* action) {
    // The list only grows, and every SetBusy call toggles each entry in it, so each registered
    // action has to live as long as the window.
    busyLocked_.append(action);
}

void MainWindow::SetBusy(bool busy) {
    // Flushing first means the workspace holds the latest text before the box is locked, and
    // nothing is interpreted while the window is busy.
    if (busy && interpretTimer_->isActive()) InterpretNow();
    dna_->setEnabled(!busy);
    listDna_->setEnabled(!busy);
    toolArea_->setEnabled(!busy);
    for (QAction* action : busyLocked_) action->setEnabled(!busy);
    cancel_->setVisible(busy);
    cancel_->setEnabled(busy);
    // OnWorkEnded has already set the range back to 0 to 100 by this point, so the empty bar shows
    // at 0.
    if (!busy) pcrBar_->setValue(0);
}

}  // namespace amplora::gui
