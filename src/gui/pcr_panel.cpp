/*
 * Builds the "Running PCR" panel and the PCR menu commands that drive it. The mode radio buttons
 * sit in a QButtonGroup whose ids are the PanelMode values, so the checked id maps straight back
 * to the mode. SelectMode is the one path for a button click, a menu command and a cleared
 * sequence: it sets the captions and starting values for multiplex and group-specific PCR, then
 * ShowModeControls decides what is visible. Values and MultiplexChoices read the controls for a
 * run, and ShowValues writes the run's corrected values back.
 */
#include "gui/pcr_panel.hpp"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/main_window.hpp"
#include "gui/panel_widgets.hpp"
#include "gui/pcr_picture.hpp"
#include "gui/pcr_run.hpp"
#include "gui/tool_panels.hpp"

namespace amplora::gui {
namespace {

using design::PanelMode;

// Button order in the frame follows this table, and each mode's enum value becomes its button id.
constexpr struct {
    PanelMode mode;
    const char* name;
    const char* caption;
} kModes[] = {
    {PanelMode::Standard, "nPCR", "Standard PCR"},
    {PanelMode::Inverse, "iPCR", "Inverted PCR"},
    {PanelMode::Multiplex, "mPCR", "Multiplex PCR"},
    {PanelMode::GroupSpecific, "GrPrimers", "Group-Specific PCR"},
};

// Only three menu commands; group-specific PCR is reached through its radio button alone.
constexpr struct {
    PanelMode mode;
    const char* name;
    const char* caption;
} kMenuCommands[] = {
    {PanelMode::Standard, "mnuPCRDesign", "PCR Primers Design"},
    {PanelMode::Inverse, "mnuIPCRDesign", "Inverted PCR Primers Design"},
    {PanelMode::Multiplex, "mnuMPCRDesign", "Multiplex PCR Primers Design"},
};

// Adds a number box named `name` under a wrapped caption `label`.
QLineEdit* AddCaptionedBox(QVBoxLayout* layout, const char* name, QLabel*& label) {
    // The label goes back through the reference so SelectMode can change its caption per mode;
    // word wrap keeps long captions inside the panel width.
    QWidget* parent = layout->parentWidget();
    label = new QLabel(parent);
    label->setWordWrap(true);
    QLineEdit* box = NumberBox(parent, name, QString());
    label->setBuddy(box);
    layout->addWidget(label);
    layout->addWidget(box);
    return box;
}

}  // namespace

PcrPanelView::PcrPanelView(MainWindow& window) : window_(window) {
    setObjectName("PcrPanel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildModeButtons());
    picture_ = new PcrPicture(this);
    layout->addWidget(picture_);
    layout->addWidget(BuildOptions());
    auto* run = new QPushButton("Run", this);
    run->setObjectName("Analysis");
    // The panel itself is handed to RunPcrDesign, which reads its values and writes corrections
    // back.
    connect(run, &QPushButton::clicked, this, [this] { RunPcrDesign(window_, *this); });
    layout->addWidget(run, 0, Qt::AlignRight);
    layout->addStretch(1);
    // Runs after all controls exist, since it touches the picture, the options and the labels; it
    // also checks a button, so Mode() never sees the group's -1 "none checked" id.
    SelectMode(PanelMode::Standard);
}

QWidget* PcrPanelView::BuildModeButtons() {
    auto* frame = new QGroupBox("PCR Type", this);
    auto* layout = new QVBoxLayout(frame);
    modes_ = new QButtonGroup(frame);
    for (const auto& mode : kModes) {
        auto* button = new QRadioButton(mode.caption, frame);
        button->setObjectName(mode.name);
        modes_->addButton(button, static_cast<int>(mode.mode));
        layout->addWidget(button);
    }
    // idClicked comes only from user clicks, not from setChecked, so SelectMode checking a button
    // does not call itself again.
    connect(modes_, &QButtonGroup::idClicked, this,
            [this](int id) { SelectMode(static_cast<PanelMode>(id)); });
    return frame;
}

QCheckBox* PcrPanelView::AddCheck(QVBoxLayout* layout, const char* name, const QString& caption) {
    auto* check = new QCheckBox(caption, layout->parentWidget());
    check->setObjectName(name);
    layout->addWidget(check);
    return check;
}

QWidget* PcrPanelView::BuildOptions() {
    options_ = new QGroupBox("Options", this);
    auto* layout = new QVBoxLayout(options_);
    primerDimer_ = AddCheck(layout, "PrimerDimerCheck", "Report primer dimers");
    table_ = AddCheck(layout, "TableCheck", "Report non compatible primer pairs as table");
    // Starts with the multiplex wording; SelectMode replaces it with the caption of the chosen
    // mode.
    reportPairs_ = AddCheck(layout, "ReportPairs", design::kMultiplexBoxes.reportPairs);
    reportCompatible_ =
        AddCheck(layout, "ReportCompatible", "Report compatible primer pairs as table");
    sizeControl_ = AddCheck(layout, "mPCRsizeControl", "PCR product size control");
    // Ticked at first, so in multiplex mode the filter row shows until the user unticks it.
    sizeControl_->setChecked(true);
    // The captions change with the mode; above their boxes they have the whole width.
    filter_ = AddCaptionedBox(layout, "mPCRfilter", filterLabel_);
    grSim_ = AddCaptionedBox(layout, "GrSimText", grSimLabel_);
    // Toggling size control reruns the visibility rules to show or hide the filter row.
    connect(sizeControl_, &QCheckBox::toggled, this, &PcrPanelView::ShowModeControls);
    return options_;
}

void PcrPanelView::SelectMode(PanelMode mode) {
    // Checking the button keeps the radio group in step when the mode comes from a menu command or
    // a cleared sequence.
    modes_->button(static_cast<int>(mode))->setChecked(true);
    const bool multiplex = mode == PanelMode::Multiplex;
    // For standard and inverted PCR the captions and box texts are left as they were.
    if (multiplex || mode == PanelMode::GroupSpecific) {
        const design::ModeBoxes& boxes = multiplex ? design::kMultiplexBoxes : design::kGroupBoxes;
        reportPairs_->setText(boxes.reportPairs);
        filterLabel_->setText(boxes.filterLabel);
        grSimLabel_->setText(boxes.grSimLabel);
        // Each switch to multiplex or group-specific PCR overwrites whatever was typed in the two
        // boxes with that mode's starting values.
        ShowValues(design::PanelForMode(mode));
    }
    ShowModeControls();
}

PanelMode PcrPanelView::Mode() const {
    // Relies on the ids set in BuildModeButtons being the PanelMode values.
    return static_cast<PanelMode>(modes_->checkedId());
}

void PcrPanelView::ShowModeControls() {
    const PanelMode mode = Mode();
    const bool multiplex = mode == PanelMode::Multiplex;
    const bool group = mode == PanelMode::GroupSpecific;
    picture_->SetInverse(mode == PanelMode::Inverse);
    // The picture and the options group never show together: picture for standard and inverted
    // PCR, options for the other two.
    picture_->setVisible(!multiplex && !group);
    options_->setVisible(multiplex || group);
    for (QWidget* check :
         {static_cast<QWidget*>(primerDimer_), static_cast<QWidget*>(table_),
          static_cast<QWidget*>(reportCompatible_), static_cast<QWidget*>(sizeControl_)}) {
        // ReportPairs is left out here, so group-specific PCR shows it (with its group caption)
        // while hiding the other four checks.
        check->setVisible(multiplex);
    }
    // Group-specific PCR always shows the filter row; multiplex shows it only while size control
    // is ticked, e.g. unticking it in multiplex hides the row.
    const bool filterShown = group || sizeControl_->isChecked();
    filterLabel_->setVisible(filterShown);
    filter_->setVisible(filterShown);
}

// Only the mode, the two box texts and ReportPairs are read; the other PcrPanel fields keep their
// default values.
design::PcrPanel PcrPanelView::Values() const {
    design::PcrPanel panel;
    panel.mode = Mode();
    panel.mPCRfilter = filter_->text().toStdString();
    panel.GrSimText = grSim_->text().toStdString();
    panel.ReportPairs = reportPairs_->isChecked();
    return panel;
}

void PcrPanelView::ShowValues(const design::PcrPanel& values) {
    filter_->setText(QString::fromStdString(values.mPCRfilter));
    grSim_->setText(QString::fromStdString(values.GrSimText));
}

// Read whatever the mode, hidden checks included; the run decides whether multiplex choices apply.
design::MultiplexOptions PcrPanelView::MultiplexChoices() const {
    design::MultiplexOptions choices;
    choices.reportDimers = primerDimer_->isChecked();
    choices.conflictTable = table_->isChecked();
    choices.compatibleTable = reportCompatible_->isChecked();
    choices.reportSets = reportPairs_->isChecked();
    choices.sizeControl = sizeControl_->isChecked();
    return choices;
}

void AddPcrPanel(MainWindow& window) {
    auto* panel = new PcrPanelView(window);
    window.Tools().Add("c1", "Running PCR", panel);
    QMenu* menu = window.Menu("&PCR");
    for (const auto& command : kMenuCommands) {
        QAction* action = menu->addAction(command.caption);
        action->setObjectName(command.name);
        // The mode is copied into each lambda; with the panel as context, the connection ends when
        // the panel is destroyed.
        QObject::connect(action, &QAction::triggered, panel, [&window, panel, mode = command.mode] {
            panel->SelectMode(mode);
            window.Tools().Show("c1");
        });
        window.LockWhileBusy(action);
    }
    menu->addSeparator();
    // Clearing the sequence puts the panel back to Standard PCR.
    QObject::connect(&window, &MainWindow::SequenceCleared, panel,
                     [panel] { panel->SelectMode(PanelMode::Standard); });
}

}  // namespace amplora::gui
