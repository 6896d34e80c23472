/*
 * Builds the restriction panel and turns its controls into a restriction map run. The constructor
 * lays out the typed site, the selection group from BuildSelection with the filterable enzyme list
 * from BuildEnzymeList, the cut-count boxes and the linear/circular choice. Run reads every
 * control into restriction::RestrictionOptions and lets SelectEnzymes pick the enzymes on the
 * window thread, showing its note. It then maps the sites of a copy of the loaded sequences as a
 * long task, and the resulting text becomes the report. AllEnzymesChanged resets and enables or
 * disables the length filter and end-type boxes to follow the "All" box.
 */
#include "gui/restriction_panel.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "gui/main_window.hpp"
#include "gui/panel_widgets.hpp"
#include "gui/report_handoff.hpp"
#include "restriction/enzyme_selection.hpp"
#include "restriction/enzyme_table.hpp"
#include "restriction/restriction_map.hpp"

namespace amplora::gui {
namespace {

// These are the site lengths offered in the length list. The combo index is the length minus
// kFirstLengthClass, so index 0 is 4 and index 4 is 8.
constexpr int kFirstLengthClass = 4;
constexpr int kLastLengthClass = 8;

}  // namespace

RestrictionPanel::RestrictionPanel(MainWindow& window) : window_(window) {
    setObjectName("RestrictionPanel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Input specified sequence:", this));
    input_ = new QLineEdit(this);
    input_->setObjectName("EnzymeInput");
    layout->addWidget(input_);
    note_ = OutputLabel(this, "EnzymeNote");
    note_->setWordWrap(true);
    layout->addWidget(note_);
    layout->addWidget(BuildSelection());

    notCut_ = AddCheck(this, "NotCutCheck", "Enzymes not cutting ");
    oneCut_ = AddCheck(this, "OneCutCheck", "Enzymes cutting once ");
    layout->addWidget(notCut_);
    layout->addWidget(oneCut_);
    auto* shape = new QHBoxLayout;
    // Both radio buttons share this parent, so Qt makes them exclusive. Linear is the starting
    // choice, and only Circular needs a member because Linear is its opposite.
    auto* linear = new QRadioButton("Linear", this);
    linear->setObjectName("oLinear");
    linear->setChecked(true);
    circular_ = new QRadioButton("Circular", this);
    circular_->setObjectName("oCircular");
    shape->addWidget(linear);
    shape->addWidget(circular_);
    shape->addStretch(1);
    layout->addLayout(shape);

    auto* run = new QPushButton("Run", this);
    run->setObjectName("RunEnzymes");
    connect(run, &QPushButton::clicked, this, &RestrictionPanel::Run);
    layout->addWidget(run, 0, Qt::AlignRight);
    layout->addStretch(1);
}

QCheckBox* RestrictionPanel::AddCheck(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QWidget* RestrictionPanel::BuildSelection() {
    auto* frame = new QGroupBox("Restriction enzymes", this);
    auto* columns = new QHBoxLayout(frame);
    auto* layout = new QVBoxLayout;
    columns->addLayout(layout);
    columns->addLayout(BuildEnzymeList(frame), 1);
    auto* length = new QHBoxLayout;
    minCheck_ = AddCheck(frame, "MinCheck", "Minimum site length ");
    lengthList_ = new QComboBox(frame);
    lengthList_->setObjectName("EnzymeLengthList");
    for (int lengthClass = kFirstLengthClass; lengthClass <= kLastLengthClass; ++lengthClass) {
        lengthList_->addItem(QString::number(lengthClass));
    }
    // The list starts disabled to match the unticked minimum box; the connection then follows
    // every toggle of that box.
    lengthList_->setEnabled(false);
    connect(minCheck_, &QCheckBox::toggled, lengthList_, &QComboBox::setEnabled);
    length->addWidget(minCheck_);
    length->addWidget(lengthList_);
    length->addStretch(1);
    layout->addLayout(length);
    over5_ = AddCheck(frame, "Over5Check", "5' overhang ");
    over3_ = AddCheck(frame, "Over3Check", "3' overhang ");
    blunt_ = AddCheck(frame, "BluntCheck", "blunt");
    all_ = AddCheck(frame, "AllEnzymesCheck", "All type II restriction enzymes");
    connect(all_, &QCheckBox::toggled, this, &RestrictionPanel::AllEnzymesChanged);
    for (QWidget* box : {over5_, over3_, blunt_, all_}) layout->addWidget(box);
    layout->addStretch(1);
    return frame;
}

QLayout* RestrictionPanel::BuildEnzymeList(QWidget* parent) {
    auto* layout = new QVBoxLayout;
    auto* filter = new QLineEdit(parent);
    filter->setObjectName("EnzymeFilter");
    filter->setPlaceholderText("Find an enzyme");
    filter->setClearButtonEnabled(true);
    enzymeList_ = new QListWidget(parent);
    enzymeList_->setObjectName("EnzymeList");
    // Each table row becomes one checkable, unticked item, shown by name, with its recognition
    // site upper-cased as the tooltip. The sizes are passed, so the name and site need no
    // terminating null.
    for (const restriction::EnzymeRecord& row : restriction::EnzymeTable()) {
        auto* item = new QListWidgetItem(
            QString::fromUtf8(row.Name.data(), static_cast<qsizetype>(row.Name.size())),
            enzymeList_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setToolTip(
            QString::fromUtf8(row.Site.data(), static_cast<qsizetype>(row.Site.size())).toUpper());
    }
    connect(filter, &QLineEdit::textChanged, this, &RestrictionPanel::FilterEnzymes);
    layout->addWidget(filter);
    layout->addWidget(enzymeList_);
    return layout;
}

void RestrictionPanel::FilterEnzymes(const QString& text) {
    const QString wanted = text.trimmed();
    for (int i = 0; i < enzymeList_->count(); ++i) {
        QListWidgetItem* item = enzymeList_->item(i);
        // A blank or all-space filter trims to empty, which every name contains, so all enzymes
        // show again. Hidden items keep their tick.
        item->setHidden(!item->text().contains(wanted, Qt::CaseInsensitive));
    }
}

std::vector<std::string> RestrictionPanel::TickedEnzymes() const {
    std::vector<std::string> names;
    // Every item is scanned, hidden ones included, so a filter does not drop enzymes that are
    // already ticked.
    for (int i = 0; i < enzymeList_->count(); ++i) {
        const QListWidgetItem* item = enzymeList_->item(i);
        if (item->checkState() == Qt::Checked) names.push_back(item->text().toStdString());
    }
    return names;
}

void RestrictionPanel::AllEnzymesChanged(bool all) {
    if (all) {
        // Unticking the minimum box also fires its toggled signal, which disables the list. The
        // list then goes back to its first length, 4.
        minCheck_->setChecked(false);
        for (QCheckBox* box : {over5_, over3_, blunt_}) box->setChecked(false);
        lengthList_->setCurrentIndex(0);
    }
    // When "All" is unticked, both controls are enabled again; the list is enabled here even if
    // the minimum box stays unticked.
    minCheck_->setEnabled(!all);
    lengthList_->setEnabled(!all);
}

void RestrictionPanel::Run() {
    const seq::SequenceTable& table = window_.Workspace().Table();
    // With no sequences loaded, nothing is read or run and the note keeps its old text.
    if (table.Count() == 0) return;
    restriction::RestrictionOptions options;
    options.EnzymeInput = input_->text().toStdString();
    options.MinCheck = minCheck_->isChecked();
    // Example: the third entry, at index 2, gives a length class of 6.
    options.lengthClass = lengthList_->currentIndex() + kFirstLengthClass;
    options.Over5Check = over5_->isChecked();
    options.Over3Check = over3_->isChecked();
    options.BluntCheck = blunt_->isChecked();
    options.AllEnzymesCheck = all_->isChecked();
    options.chosenEnzymes = TickedEnzymes();
    options.NotCutCheck = notCut_->isChecked();
    options.OneCutCheck = oneCut_->isChecked();
    options.oCircular = circular_->isChecked();
    // Enzymes are chosen here on the window thread, so the note explaining an unused typed site
    // shows at once, before the map is computed.
    auto selection =
        std::make_shared<const restriction::EnzymeSelection>(restriction::SelectEnzymes(options));
    note_->setText(QString::fromStdString(selection->note));
    // The table is copied into a shared constant, so later edits to the workspace cannot reach the
    // running task, and the ShowInfo preference is fixed when the task starts. RestrictionMap
    // hands over its output in parts, which are appended to one string.
    RunReportTask(window_, "Restriction",
                  [table = std::make_shared<const seq::SequenceTable>(table), selection,
                   showInfo = window_.ReportPreferences().ShowInfo](base::Progress& progress) {
                      std::string text;
                      restriction::RestrictionMap(
                          *table, *selection, showInfo,
                          [&text](std::string_view part) { text += part; }, progress);
                      return text;
                  });
}

}  // namespace amplora::gui
