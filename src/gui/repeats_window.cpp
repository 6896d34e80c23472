/*
 * Builds the repeat-search window, a tree of six option panels with File and Search menus and two
 * status labels, and runs the repeat search in the main window's long task. Analysis reads and
 * corrects the boxes, writes the corrected values back, and fills a shared RepeatsRun with
 * snapshots of the table, settings and loaded database; the work function searches and fills the
 * run's report bundle and picture, and ShowResult then shows the picture, saves it as the work
 * picture file and hands over the report. The loaded database follows the main window's preference
 * RepeatDataBase, checked on every showing and before each search.
 */
#include "gui/repeats_window.hpp"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <sstream>

#include "base/lenient_numbers.hpp"
#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/panel_widgets.hpp"
#include "gui/repeats_picture.hpp"
#include "gui/report_handoff.hpp"
#include "gui/tool_panels.hpp"
#include "repeats/repeat_report.hpp"
#include "repeats/repeat_search.hpp"
#include "seq/alphabet.hpp"

namespace amplora::gui {

// One search: what it reads (snapshots) and what it hands back to the window.
struct RepeatsRun {
    // A shared copy of the table, so the search reads a fixed table whatever happens to the
    // workspace meanwhile.
    std::shared_ptr<const seq::SequenceTable> table;
    repeats::RepeatSettings settings;
    // A copy of the window's database, so opening or removing one during a search does not change
    // that search.
    repeats::RepeatDatabase database;
    // Read on the window's side before the search starts, so the work function needs no access to
    // the main window.
    bool xml = false;
    CompanionPaths paths;
    // Filled by the work function and read in ShowResult; the shared pointer keeps the run alive
    // between the two.
    ReportBundle bundle;
    repeats::OverviewPicture picture;
};

namespace {

constexpr const char* kNoBehaviour = "Not active in this version: it does not change the search.";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Number(float value) {
    return QString::number(static_cast<double>(value));
}

}  // namespace

RepeatsWindow::RepeatsWindow(MainWindow& window)
    : QMainWindow(&window, Qt::Window), window_(window) {
    setObjectName("Repeats");
    setWindowTitle("Repeat Search");

    auto* splitter = new QSplitter(this);
    auto* tree = new QTreeWidget(splitter);
    tree->setObjectName("TreeView1");
    tree->setHeaderHidden(true);
    tree->setMaximumWidth(260);
    auto* stack = new QStackedWidget(splitter);
    panels_ = new ToolPanels(tree, stack, this);
    // The stack page takes all spare width; the tree is capped at 260 pixels.
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    panels_->Add("c1", "Running Repeats Search", BuildRunningPanel());
    panels_->Add("c2", "Special Repeats Search", BuildSpecialPanel());
    panels_->Add("c3", "Alignment Options", BuildAlignmentPanel());
    panels_->Add("c4", "Simple Repeats Options", BuildSimplePanel());
    panels_->Add("c5", "Output Result Options", BuildOutputPanel());
    panels_->Add("c6", "Own Repeats DataBase Scan Options", BuildDatabasePanel());
    // The menus are built after the panels because the Search toggles take the checkbox pointers
    // those panels create.
    BuildMenus();

    listStatus_ = new QLabel(this);
    listStatus_->setObjectName("StatusBar1Panel1");
    databaseStatus_ = new QLabel(this);
    databaseStatus_->setObjectName("StatusBar1Panel2");
    statusBar()->addWidget(listStatus_, 1);
    statusBar()->addWidget(databaseStatus_, 1);
    resize(900, 520);
}

QCheckBox* RepeatsWindow::Box(QWidget* parent, const char* name, const QString& caption,
                              bool checked) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

// Such a box is always unchecked and disabled, and its tooltip says it does not change the search.
QCheckBox* RepeatsWindow::Unused(QWidget* parent, const char* name, const QString& caption) {
    QCheckBox* box = Box(parent, name, caption, false);
    box->setEnabled(false);
    box->setToolTip(kNoBehaviour);
    return box;
}

QWidget* RepeatsWindow::BuildRunningPanel() {
    const repeats::RepeatSettings defaults;
    auto* panel = new QWidget;
    panel->setObjectName("RepeatsPanel_c1");
    auto* layout = new QVBoxLayout(panel);
    picture_ = new RepeatsPicture(panel);
    layout->addWidget(picture_, 1);

    auto* orientations = new QGroupBox("Repeats", panel);
    auto* boxes = new QVBoxLayout(orientations);
    direct_ = Box(orientations, "Direct", "Direct - Direct", defaults.Direct);
    antiSense_ = Box(orientations, "AntiSense", "Direct - Antisense", defaults.AntiSense);
    antiReverse_ =
        Box(orientations, "AntiReverse", "Direct - Antisense Reverse", defaults.AntiReverse);
    reverse_ = Box(orientations, "Reverse", "Direct - Reverse", defaults.Reverse);
    simple_ = Box(orientations, "Simple", "Advanced Simple Repeat Search", defaults.Simple);
    for (QCheckBox* box : {direct_, antiSense_, antiReverse_, reverse_, simple_}) {
        boxes->addWidget(box);
    }
    layout->addWidget(orientations);

    auto* run = new QHBoxLayout;
    progress_ = new QProgressBar(panel);
    progress_->setObjectName("ProgressBar1");
    progress_->setValue(0);
    auto* analysis = new QPushButton("Analysis", panel);
    analysis->setObjectName("Analysis");
    auto* cancel = new QPushButton("Cancel", panel);
    cancel->setObjectName("CancelRepeats");
    cancel->setEnabled(false);
    auto* close = new QPushButton("Close", panel);
    close->setObjectName("ExitClick");
    run->addWidget(progress_, 1);
    run->addWidget(analysis);
    run->addWidget(cancel);
    run->addWidget(close);
    layout->addLayout(run);

    // The window's bar and Cancel follow the main window's while a search runs.
    QProgressBar* mainBar = window_.ProgressBar();
    // Range and value are copied on every value change of the main bar, so this bar shows the same
    // progress as the main window's.
    connect(mainBar, &QProgressBar::valueChanged, this, [this, mainBar](int value) {
        progress_->setRange(mainBar->minimum(), mainBar->maximum());
        progress_->setValue(value);
    });
    // Runs at the end of any task of the shared long task, resetting the buttons and the bar
    // whichever task ended.
    connect(&window_.Tasks(), &LongTask::Ended, this, [this, analysis, cancel] {
        analysis->setEnabled(true);
        cancel->setEnabled(false);
        progress_->setValue(0);
    });
    // The buttons switch only if Analysis really started a task; with no records or a task already
    // running it returns at once and Analysis stays enabled.
    connect(analysis, &QPushButton::clicked, this, [this, analysis, cancel] {
        Analysis();
        if (window_.Tasks().Running()) {
            analysis->setEnabled(false);
            cancel->setEnabled(true);
        }
    });
    // Cancel stops the shared long task, not only this window's search.
    connect(cancel, &QPushButton::clicked, &window_.Tasks(), &LongTask::Cancel);
    // Close only hides the window, so its boxes and loaded database remain for the next time it is
    // opened.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    return panel;
}

QWidget* RepeatsWindow::BuildSpecialPanel() {
    auto* panel = new QWidget;
    panel->setObjectName("RepeatsPanel_c2");
    auto* layout = new QVBoxLayout(panel);
    auto* frame = new QGroupBox("Advanced Repeat Search", panel);
    auto* form = new QFormLayout(frame);
    QLineEdit* size = AddNumberBox(form, "FrameSize", "Frame Size:", "1000");
    size->setEnabled(false);
    size->setToolTip(kNoBehaviour);
    auto* kinds = new QButtonGroup(frame);
    for (const auto& [name, caption] :
         {std::pair{"LTRs", "LTR Search"}, std::pair{"TRIMs", "TRIM Search"},
          std::pair{"MITE", "MITE Search"}}) {
        auto* button = new QRadioButton(caption, frame);
        button->setObjectName(name);
        // Of the three search kinds MITE starts checked, but all three stay disabled.
        button->setChecked(std::string_view(name) == "MITE");
        button->setEnabled(false);
        button->setToolTip(kNoBehaviour);
        kinds->addButton(button);
        form->addRow(button);
    }
    frame->setToolTip(kNoBehaviour);
    layout->addWidget(frame);
    layout->addStretch(1);
    return panel;
}

QWidget* RepeatsWindow::BuildAlignmentPanel() {
    const repeats::RepeatSettings d;
    auto* panel = new QWidget;
    panel->setObjectName("RepeatsPanel_c3");
    auto* layout = new QVBoxLayout(panel);
    auto* frame = new QGroupBox("Alignment Options", panel);
    auto* form = new QFormLayout(frame);
    inKmer_ = AddNumberBox(form, "inKmer",
                           "Initial searching word size, K= 2...N, nt:", QString::number(d.inKmer));
    bp_ = AddNumberBox(form, "Bp", "Filter minimal string length, K+1...N:", QString::number(d.Bp));
    filterLength_ =
        AddNumberBox(form, "FilterLenght",
                     "Minimal alignment string length, K+2...N:", QString::number(d.FilterLenght));
    gap_ = AddNumberBox(form, "gText",
                        "Gap size between strings, 0...N, nt:", QString::number(d.gText));
    similar_ = AddNumberBox(form, "Simylar", "Local similarity, 50...100%:", Number(d.Simylar));
    nearMatch_ =
        Box(frame, "NearMatche", "Purine-Pyrimidines search (3 times slowly)", d.NearMatche);
    form->addRow(nearMatch_);
    layout->addWidget(frame);
    layout->addStretch(1);
    // The similarity's rule applies when its editing ends, never while it is typed.
    connect(similar_, &QLineEdit::editingFinished, this, [this] {
        similar_->setText(Number(
            repeats::CorrectedSimilarity(base::ParseDecimal(similar_->text().toStdString()))));
    });
    return panel;
}

QWidget* RepeatsWindow::BuildSimplePanel() {
    const repeats::SimpleRepeatOptions d;
    auto* panel = new QWidget;
    panel->setObjectName("RepeatsPanel_c4");
    auto* layout = new QVBoxLayout(panel);
    auto* frame = new QGroupBox("Simple Repeats", panel);
    auto* boxes = new QVBoxLayout(frame);
    oneBase_ = Box(frame, "OneBase", "One Base Repeat", d.OneBase);
    twoBase_ = Box(frame, "TwoBase", "Two Bases Repeat", d.TwoBase);
    threeBase_ = Box(frame, "ThreeBase", "Three Bases Repeat", d.ThreeBase);
    fourBase_ = Box(frame, "FourBase", "Four Bases Repeat", d.FourBase);
    advance_ = Box(frame, "AdvanceRepeat", "Advanced Repeat Search ", d.AdvanceRepeat);
    for (QCheckBox* box : {oneBase_, twoBase_, threeBase_, fourBase_, advance_}) {
        boxes->addWidget(box);
    }
    layout->addWidget(frame);
    layout->addStretch(1);
    // The running panel's `Simple` box is relabelled to match; simple_ exists here because
    // BuildRunningPanel runs first in the constructor.
    connect(advance_, &QCheckBox::toggled, this, [this](bool on) {
        simple_->setText(on ? "Advanced Simple Repeat Search" : "Simple Repeat Search");
    });
    return panel;
}

QWidget* RepeatsWindow::BuildOutputPanel() {
    auto* panel = new QWidget;
    panel->setObjectName("RepeatsPanel_c5");
    auto* layout = new QVBoxLayout(panel);
    auto* frame = new QGroupBox("Output Result Options", panel);
    auto* form = new QFormLayout(frame);
    width_ = AddNumberBox(form, "sAlign",
                          "Output Length:", QString::number(repeats::RepeatSettings{}.sAlign));
    freeSequence_ = Box(frame, "ShowFreeSeq", "Show Free Sequence", false);
    form->addRow(freeSequence_);
    form->addRow(Unused(frame, "ShowAlign", "Show Alignment"));
    form->addRow(Unused(frame, "GraphShow", "Graphical Overview"));
    form->addRow(Unused(frame, "RepeatInside", "Remove Internal Repeats"));
    layout->addWidget(frame);
    layout->addStretch(1);
    // Like the similarity, the output length is replaced by its corrected value when editing ends.
    connect(width_, &QLineEdit::editingFinished, this, [this] {
        width_->setText(QString::number(repeats::CorrectedOutputWidth(ParseBox(width_))));
    });
    return panel;
}

QWidget* RepeatsWindow::BuildDatabasePanel() {
    auto* panel = new QWidget;
    panel->setObjectName("RepeatsPanel_c6");
    auto* layout = new QVBoxLayout(panel);
    auto* frame = new QGroupBox("Own Repeats DataBase Scan Options", panel);
    auto* boxes = new QVBoxLayout(frame);
    repeatsCheck_ = Box(frame, "RepeatsCheck", "To Scan Found Repeats in Own Database", false);
    // Stays disabled until OpenDatabase loads a database, which enables and checks it.
    repeatsCheck_->setEnabled(false);
    boxes->addWidget(repeatsCheck_);
    auto* filters = new QButtonGroup(frame);
    for (const auto& [name, caption] :
         {std::pair{"FromList", "Filter From List"}, std::pair{"Unknows", "Unknown Repeats Only"},
          std::pair{"NoFilter", "No Filter"}}) {
        auto* button = new QRadioButton(caption, frame);
        button->setObjectName(name);
        button->setChecked(std::string_view(name) == "NoFilter");
        button->setEnabled(false);
        button->setToolTip(kNoBehaviour);
        filters->addButton(button);
        boxes->addWidget(button);
    }
    layout->addWidget(frame);
    layout->addStretch(1);
    return panel;
}

// The action becomes checkable and starts in the box's state; each one then follows the other, and
// setChecked emits only on a real change, so no loop forms.
void RepeatsWindow::ToggleWith(QAction* menu, QCheckBox* box) {
    menu->setCheckable(true);
    menu->setChecked(box->isChecked());
    connect(menu, &QAction::toggled, box, &QCheckBox::setChecked);
    connect(box, &QCheckBox::toggled, menu, &QAction::setChecked);
}

void RepeatsWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    QAction* open = file->addAction("Open File of Own DataBase");
    open->setObjectName("mnuOpenBase");
    QAction* remove = file->addAction("Remove DataBase");
    remove->setObjectName("mnuClose");
    QAction* save = file->addAction("Save Picture as..");
    save->setObjectName("mnuSavePicture");
    file->addSeparator();
    QAction* exit = file->addAction("Exit");
    exit->setObjectName("mnuExit");
    connect(open, &QAction::triggered, this, [this] {
        const QString path =
            QFileDialog::getOpenFileName(this, "Open Text File with DNA Sequence (FASTA Format)",
                                         {}, "Text (*.txt);;All Files (*.*)");
        // An empty path means the dialog was cancelled.
        if (!path.isEmpty()) OpenDatabase(path);
    });
    connect(remove, &QAction::triggered, this, &RepeatsWindow::RemoveDatabase);
    connect(save, &QAction::triggered, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, "Save Picture File As...", {},
                                                          "BMP (*.bmp);;All Files (*.*)");
        if (path.isEmpty()) return;
        // A failed save is shown as a warning with the message that names the file.
        if (const base::WriteResult saved = SavePicture(path); !saved) {
            ShowWarning(this, Q(saved.message));
        }
    });
    connect(exit, &QAction::triggered, this, &QWidget::hide);

    QMenu* search = menuBar()->addMenu("&Search");
    // Each entry pairs a Search menu action with the orientation checkbox of the running panel it
    // toggles.
    const struct {
        const char* name;
        const char* caption;
        QCheckBox* box;
    } toggles[] = {
        {"mnuDirect", "Direct ", direct_},
        {"mnuDirectAntiSense", "Direct - AntiSense", antiSense_},
        {"mnuDirecrAntiReverse", "Direct - Complement", antiReverse_},
        {"mnuDirectReverse", "Direct - Reverse", reverse_},
        {"mnuSimple", "Simple", simple_},
    };
    for (const auto& toggle : toggles) {
        QAction* action = search->addAction(toggle.caption);
        action->setObjectName(toggle.name);
        ToggleWith(action, toggle.box);
    }
}

// All number boxes go through ParseBox except the similarity, which is parsed as a decimal; the
// database choice is not read here but taken from database_.
repeats::RepeatSettings RepeatsWindow::ReadBoxes() const {
    repeats::RepeatSettings s;
    s.inKmer = ParseBox(inKmer_);
    s.Bp = ParseBox(bp_);
    s.FilterLenght = ParseBox(filterLength_);
    s.gText = ParseBox(gap_);
    s.Simylar = base::ParseDecimal(similar_->text().toStdString());
    s.sAlign = ParseBox(width_);
    s.Direct = direct_->isChecked();
    s.AntiSense = antiSense_->isChecked();
    s.AntiReverse = antiReverse_->isChecked();
    s.Reverse = reverse_->isChecked();
    s.Simple = simple_->isChecked();
    s.NearMatche = nearMatch_->isChecked();
    s.ShowFreeSeq = freeSequence_->isChecked();
    s.RepeatsCheck = repeatsCheck_->isChecked();
    s.simple.OneBase = oneBase_->isChecked();
    s.simple.TwoBase = twoBase_->isChecked();
    s.simple.ThreeBase = threeBase_->isChecked();
    s.simple.FourBase = fourBase_->isChecked();
    s.simple.AdvanceRepeat = advance_->isChecked();
    return s;
}

// Puts the corrected numbers back into their boxes, so the user sees the values the search used.
void RepeatsWindow::WriteBoxes(const repeats::RepeatSettings& s) {
    inKmer_->setText(QString::number(s.inKmer));
    bp_->setText(QString::number(s.Bp));
    gap_->setText(QString::number(s.gText));
    similar_->setText(Number(s.Simylar));
    width_->setText(QString::number(s.sAlign));
}

void RepeatsWindow::Analysis() {
    // Nothing starts with an empty table or while any task of the long task is running.
    if (window_.Workspace().Table().Count() == 0 || window_.Tasks().Running()) return;
    // The database is brought in line with the preferences first, so the run copies the current
    // one.
    FollowPreferences();
    auto run = std::make_shared<RepeatsRun>();
    run->settings = ReadBoxes();
    // The settings are corrected before they are written back and before the run copies them.
    repeats::CorrectRepeatBoxes(run->settings);
    WriteBoxes(run->settings);
    run->table = std::make_shared<const seq::SequenceTable>(window_.Workspace().Table());
    run->database = database_;
    run->xml = window_.ReportPreferences().XMLview;
    run->paths = ReportCompanionPaths(window_);
    // The work function captures only run and touches no widgets; the completion function captures
    // this and shows the result.
    window_.Tasks().Start(
        "Repeat Search",
        [run](base::Progress& progress) {
            const auto result =
                repeats::RunRepeatSearch(*run->table, run->settings, run->database, 0, progress);
            std::ostringstream text;
            repeats::WriteRepeatReport(text, result);
            run->bundle.text = std::move(text).str();
            if (run->xml) {
                std::ostringstream xml;
                repeats::WriteRepeatXml(xml, result);
                run->bundle.xml = std::move(xml).str();
            }
            run->picture = repeats::DrawOverview(result);
        },
        [this, run] { ShowResult(run); });
}

void RepeatsWindow::ShowResult(const std::shared_ptr<RepeatsRun>& run) {
    // The picture is moved into the widget, and the widget's copy is the one saved.
    picture_->SetPicture(std::move(run->picture));
    const QString workPicture = QString::fromStdString(window_.WorkFiles().picture.string());
    // The work picture is saved only after PrepareOutput succeeds; either failure is shown as a
    // warning, but the report is handed over anyway.
    base::WriteResult saved = window_.PrepareOutput(workPicture.toStdString());
    if (saved) saved = SaveOverview(picture_->Picture(), workPicture);
    if (!saved) {
        ShowWarning(this, Q(saved.message));
    }
    HandOverReport("Repeat Search", run->bundle, run->paths);
}

bool RepeatsWindow::OpenDatabase(const QString& path) {
    std::string error;
    // On a load error the message is shown and the preference and the database check box are left
    // as they were.
    if (!repeats::LoadBD(path.toStdString(), database_, error)) {
        ShowWarning(this, Q(error));
        return false;
    }
    // Recording the loaded file name makes FollowPreferences find a match afterwards and leave the
    // database alone.
    window_.Settings().preferences.RepeatDataBase = database_.fileName;
    repeatsCheck_->setEnabled(true);
    repeatsCheck_->setChecked(true);
    RefreshStatus();
    return true;
}

void RepeatsWindow::RemoveDatabase() {
    database_ = {};
    window_.Settings().preferences.RepeatDataBase.clear();
    repeatsCheck_->setChecked(false);
    repeatsCheck_->setEnabled(false);
    RefreshStatus();
}

void RepeatsWindow::FollowPreferences() {
    const std::string& name = window_.Settings().preferences.RepeatDataBase;
    // When the preference already names the loaded file, nothing is reloaded.
    if (name == database_.fileName) return;
    if (name.empty()) {
        RemoveDatabase();
    } else if (!OpenDatabase(Q(name))) {
        // A failed load resets the preference to the file still loaded (empty if none), so the
        // failing file is not retried on every showing.
        window_.Settings().preferences.RepeatDataBase = database_.fileName;
    }
}

base::WriteResult RepeatsWindow::SavePicture(const QString& path) {
    return SaveOverview(picture_->Picture(), path);
}

void RepeatsWindow::RefreshStatus() {
    const app::Workspace& ws = window_.Workspace();
    // An empty table shows "No DNA" instead of the workspace status.
    listStatus_->setText(ws.Table().Count() == 0 ? "No DNA" : Q(ws.Status().Panel1));
    databaseStatus_->setText(database_.Loaded() ? Q(database_.Status()) : QString());
}

void RepeatsWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Each showing first follows the database preference, then refreshes both status labels.
    FollowPreferences();
    RefreshStatus();
}

void AddRepeatsWindow(MainWindow& window) {
    QAction* item = window.Menu("&Search")->addAction("&Repeats");
    item->setObjectName("mnuRepeats");
    // The window is created on first use and found again by its object name afterwards, so there
    // is only ever one.
    QObject::connect(item, &QAction::triggered, &window, [&window] {
        auto* repeatsWindow = window.findChild<RepeatsWindow*>("Repeats");
        if (repeatsWindow == nullptr) repeatsWindow = new RepeatsWindow(window);
        repeatsWindow->show();
        repeatsWindow->raise();
        repeatsWindow->activateWindow();
    });
}

}  // namespace amplora::gui
