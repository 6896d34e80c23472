/*
 * Builds the primer-list test panel and turns its boxes into a background run. The constructor
 * lays out the dimer number boxes, the combination modes from kModes with the primer list placed
 * under the against-selected mode, the Tm switch, and two checkboxes that mirror the main window's
 * XML and Excel menu switches. The list of primer names is refilled from the workspace table only
 * while the panel is visible; otherwise TableChanged only marks it stale and showEvent refills it
 * on the next showing. Run takes snapshots of the table, the parameters, the window's conditions
 * and its report preferences, and hands RunBundleTask a task that checks the list and builds the
 * report bundle.
 */
#include "gui/primer_list_panel.hpp"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>
#include <memory>
#include <sstream>

#include "gui/main_window.hpp"
#include "gui/panel_widgets.hpp"
#include "gui/report_handoff.hpp"
#include "seq/alphabet.hpp"
#include "tools/primer_list_check.hpp"
#include "tools/primer_list_report.hpp"

namespace amplora::gui {
namespace {

using tools::CombinationMode;

// Each mode's button gets the enum value as its id in the button group, so checkedId in Run
// converts straight back to a CombinationMode; the name becomes the button's object name.
constexpr struct {
    CombinationMode mode;
    const char* name;
    const char* caption;
} kModes[] = {
    {CombinationMode::Individual, "Option1", "Individual primer analysis"},
    {CombinationMode::AllAgainstAll, "Option2", "All against  All primers"},
    {CombinationMode::AgainstSelected, "Option3", "All primers against Selected:"},
    {CombinationMode::ForwardReverse, "Option4", "Forward against Reverse (F/R)"},
    {CombinationMode::AllPairs, "Option5", "All pairs against All pairs"},
};

// The report, and its XML document and sheet when the switches ask for them.
ReportBundle PrimerListBundle(const tools::PrimerListResult& result,
                              const report::ReportOptions& options) {
    // The text report is always filled; the XML string and the workbook stay empty unless their
    // switch is on, and the workbook is created only for the Excel switch.
    ReportBundle bundle;
    std::ostringstream text;
    tools::WritePrimerListReport(text, result);
    bundle.text = text.str();
    if (options.XMLview) {
        std::ostringstream xml;
        tools::WritePrimerListXml(xml, result);
        bundle.xml = xml.str();
    }
    if (options.ExcelView) {
        bundle.workbook.emplace();
        tools::AddPrimerListSheet(*bundle.workbook, result);
    }
    return bundle;
}

}  // namespace

PrimerListPanel::PrimerListPanel(MainWindow& window) : window_(window) {
    setObjectName("PrimerListPanel");
    auto* layout = new QVBoxLayout(this);

    auto* dimers = new QGroupBox("Dimer search", this);
    auto* form = new QFormLayout(dimers);
    // Default-constructed parameters give each box its starting text, so an untouched panel runs
    // with the same values as the defaults.
    const tools::PrimerListParameters defaults;
    simDimer_ = AddNumberBox(form, "SimDimerText", "Dimer local alignment similarity, 50...100%:",
                             QString::number(defaults.SimDimer));
    minBase_ = AddNumberBox(
        form, "MinBaseText",
        "Minimal amount complement bases at 3'-end, > 6 nt:", QString::number(defaults.MinBase));
    maxBase_ = AddNumberBox(
        form, "MaxBaseText",
        "Minimal amount complement internal bases, > 9 nt:", QString::number(defaults.MaxBase));
    layout->addWidget(dimers);
    // Stretch 1 gives the mode frame, which holds the primer list, all the spare height.
    layout->addWidget(BuildModes(), 1);

    allTm_ = new QCheckBox("Tm of all models", this);
    allTm_->setObjectName("allTmShow");
    layout->addWidget(allTm_);
    auto* switches = new QHBoxLayout;
    // Each box follows its menu action and the action follows the box, so the panel and the View
    // menu always show the same state.
    switches->addWidget(MirrorSwitch("XMLview", window.XmlSwitch()));
    switches->addWidget(MirrorSwitch("ExcelView", window.ExcelSwitch()));
    switches->addStretch(1);
    layout->addLayout(switches);

    auto* run = new QPushButton("Run", this);
    run->setObjectName("RunPrimerList");
    connect(run, &QPushButton::clicked, this, &PrimerListPanel::Run);
    layout->addWidget(run, 0, Qt::AlignRight);
    layout->addStretch(1);

    // A table change while the panel is hidden only sets listStale_; the list is rebuilt when the
    // panel is shown.
    connect(&window, &MainWindow::TableChanged, this, &PrimerListPanel::TableChanged);
}

void PrimerListPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // listStale_ starts true, so the first showing always fills the list.
    if (listStale_) FillList();
}

void PrimerListPanel::TableChanged() {
    listStale_ = true;
    // While the panel is visible the list is rebuilt at once.
    if (isVisible()) FillList();
}

QWidget* PrimerListPanel::BuildModes() {
    auto* frame = new QGroupBox("Type of Primers Combination", this);
    auto* layout = new QVBoxLayout(frame);
    modes_ = new QButtonGroup(frame);
    for (const auto& mode : kModes) {
        auto* button = new QRadioButton(mode.caption, frame);
        button->setObjectName(mode.name);
        modes_->addButton(button, static_cast<int>(mode.mode));
        layout->addWidget(button);
        // The list and its Clear button are inserted right after the against-selected button, so
        // they sit under its caption.
        if (mode.mode == CombinationMode::AgainstSelected) {
            list_ = new QListWidget(frame);
            list_->setObjectName("List1");
            layout->addWidget(list_, 1);
            auto* clear = new QPushButton("Clear List", frame);
            clear->setObjectName("ClearPrimerList");
            // Clear empties only the widget; afterwards currentRow is -1, so Run passes 0 as the
            // selected primer until the list is refilled.
            connect(clear, &QPushButton::clicked, list_, &QListWidget::clear);
            layout->addWidget(clear, 0, Qt::AlignLeft);
        }
    }
    // The button whose id equals the default mode starts checked, so checkedId is never -1 on the
    // first Run.
    modes_->button(static_cast<int>(tools::PrimerListParameters{}.mode))->setChecked(true);
    return frame;
}

QCheckBox* PrimerListPanel::MirrorSwitch(const char* name, QAction* menuSwitch) {
    auto* box = new QCheckBox(menuSwitch->text(), this);
    box->setObjectName(name);
    box->setChecked(menuSwitch->isChecked());
    // No signal loop forms: setChecked emits toggled only when the state really changes, so the
    // second hop stops.
    connect(box, &QCheckBox::toggled, menuSwitch, &QAction::setChecked);
    connect(menuSwitch, &QAction::toggled, box, &QCheckBox::setChecked);
    return box;
}

void PrimerListPanel::FillList() {
    // The row is remembered before clearing and restored only if it still exists; e.g. row 3 with
    // a table shrunk to two names is dropped, and -1 restores no selection.
    const int selected = list_->currentRow();
    QStringList names;
    for (const seq::SequenceRecord& record : window_.Workspace().Table()) {
        names << QString::fromStdString(seq::TitleToName(record.Title));
    }
    list_->clear();
    list_->addItems(names);
    if (selected < list_->count()) list_->setCurrentRow(selected);
    listStale_ = false;
}

void PrimerListPanel::Run() {
    const seq::SequenceTable& table = window_.Workspace().Table();
    // With no loaded records Run does nothing and no task starts.
    if (table.Count() == 0) return;
    tools::PrimerListParameters parameters;
    parameters.SimDimer = ParseBox(simDimer_);
    parameters.MinBase = ParseBox(minBase_);
    parameters.MaxBase = ParseBox(maxBase_);
    parameters.mode = static_cast<CombinationMode>(modes_->checkedId());
    // Rows are passed 1-based: the third row gives 3, and no selection (-1) gives 0.
    parameters.selected = list_->currentRow() + 1;  // 0 when nothing is selected
    parameters.allTmShow = allTm_->isChecked();
    // The table is copied into a shared const snapshot, so the background check reads a fixed
    // table even if the workspace is edited meanwhile.
    RunBundleTask(window_, "Primers Test",
                  [table = std::make_shared<const seq::SequenceTable>(table), parameters,
                   conditions = window_.Settings().conditions,
                   options = window_.ReportPreferences()](base::Progress& progress) {
                      return PrimerListBundle(
                          tools::RunPrimerListCheck(*table, parameters, conditions, progress),
                          options);
                  });
}

}  // namespace amplora::gui
