/*
 * Builds the molecular beacon panel: probe parameter boxes, four switches, and a pasted primer
 * list whose parse result is shown live in a status label. Run reads the boxes into
 * BeaconParameters and writes corrected values back to them. If the main window's table holds
 * sequences, Run then designs on a snapshot in a background task. The task produces a text report,
 * and an XML document when XML view is on in the report preferences.
 */
#include "gui/beacon_panel.hpp"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <sstream>

#include "base/lenient_numbers.hpp"
#include "gui/fonts.hpp"
#include "gui/main_window.hpp"
#include "gui/panel_widgets.hpp"
#include "gui/report_handoff.hpp"
#include "seq/alphabet.hpp"
#include "tools/beacon_design.hpp"
#include "tools/beacon_report.hpp"
#include "tools/insilico_pcr.hpp"

namespace amplora::gui {

BeaconPanel::BeaconPanel(MainWindow& window) : window_(window) {
    setObjectName("BeaconPanel");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const tools::BeaconParameters defaults;
    // Starting values come from a default-constructed BeaconParameters.
    tm_ = AddNumberBox(form, "TmBeacon", "Probe Tm, 55..75", QString::number(defaults.TmBeacon));
    length_ = AddNumberBox(form, "BeconLength",
                           "Only probe length, > 18 nt:", QString::number(defaults.BeconLength));
    stem_ = new QLineEdit(QString::fromStdString(defaults.BeconStem), this);
    stem_->setObjectName("BeconStem");
    form->addRow("Stem sequence, 0...8 nt  5'-", stem_);
    layout->addLayout(form);
    // AddSwitch appends to the panel's own layout, so the switches follow the form in creation
    // order.
    loopSearch_ =
        AddSwitch("LoopSearch", "Searching for native molecular beacons (hairpin) in sequence",
                  defaults.LoopSearch);
    design_ = AddSwitch("BeaconRun", "Searching molecular beacons", defaults.BeaconRun);
    selfDimer_ = AddSwitch("BeconDimer", "Report molecular beacon self-dimer", defaults.BeconDimer);
    duplication_ = AddSwitch("BeaconCheckDuplication",
                             "Remove molecular beacons with multilocus cross homologies",
                             defaults.BeaconCheckDuplication);
    // Toggling loop search replaces the stem text, discarding anything the user typed there.
    connect(loopSearch_, &QCheckBox::toggled, this, [this](bool on) {
        stem_->setText(QString::fromStdString(tools::StemForLoopSearch(on)));
    });

    layout->addWidget(new QLabel("Pre-designed primer list (Ctrl-V)(Optional):", this));
    primers_ = new QPlainTextEdit(this);
    primers_->setObjectName("BeaconPrimers");
    primers_->setFont(SequenceFont());
    layout->addWidget(primers_, 1);
    status_ = OutputLabel(this, "StatusBeacon");
    layout->addWidget(status_);
    auto* clear = new QPushButton("Clear", this);
    clear->setObjectName("BeaconListClear");
    connect(clear, &QPushButton::clicked, primers_, &QPlainTextEdit::clear);
    connect(primers_, &QPlainTextEdit::textChanged, this, &BeaconPanel::PrimersEdited);
    auto* run = new QPushButton("Run", this);
    run->setObjectName("RunBecon");
    connect(run, &QPushButton::clicked, this, &BeaconPanel::Run);
    layout->addWidget(clear, 0, Qt::AlignLeft);
    layout->addWidget(run, 0, Qt::AlignRight);
}

QCheckBox* BeaconPanel::AddSwitch(const char* name, const QString& caption, bool on) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setChecked(on);
    // This is the layout set in the constructor, so AddSwitch must not run before it exists.
    layout()->addWidget(box);
    return box;
}

void BeaconPanel::PrimersEdited() {
    // The whole list is re-parsed on every edit.
    const auto primers = tools::ParsePrimerList(primers_->toPlainText().toStdString());
    status_->setText(QString::fromStdString(tools::BeaconPrimerStatus(primers)));
}

void BeaconPanel::Run() {
    tools::BeaconParameters p;
    p.TmBeacon = base::ParseDecimal(tm_->text().toStdString());
    p.BeconLength = ParseBox(length_);
    p.BeconStem = stem_->text().toStdString();
    p.LoopSearch = loopSearch_->isChecked();
    p.BeaconRun = design_->isChecked();
    p.BeconDimer = selfDimer_->isChecked();
    p.BeaconCheckDuplication = duplication_->isChecked();
    p.BeaconPrimers = tools::ParsePrimerList(primers_->toPlainText().toStdString());
    // `p` goes to the task uncorrected; the corrected copy only feeds the boxes.
    tools::BeaconParameters shown = p;  // the run corrects the values as given
    tools::CorrectBeacon(shown);
    tm_->setText(QString::number(shown.TmBeacon));
    length_->setText(QString::number(shown.BeconLength));
    stem_->setText(QString::fromStdString(shown.BeconStem));
    const seq::SequenceTable& table = window_.Workspace().Table();
    // The boxes are corrected even when the table is empty; only the run is skipped.
    if (table.Count() == 0) return;
    RunBundleTask(window_, "Molecular Beacon",
                  [table = std::make_shared<const seq::SequenceTable>(table), p,
                   conditions = window_.Settings().conditions,
                   xml = window_.ReportPreferences().XMLview](base::Progress& progress) {
                      const tools::BeaconResult result =
                          tools::RunBeaconDesign(*table, p, conditions, progress);
                      ReportBundle bundle;
                      std::ostringstream text;
                      tools::WriteBeaconReport(text, result);
                      bundle.text = text.str();
                      // XML is written only when the preference was on at click time.
                      if (xml) {
                          std::ostringstream document;
                          tools::WriteBeaconXml(document, result);
                          bundle.xml = document.str();
                      }
                      return bundle;
                  });
}

}  // namespace amplora::gui
