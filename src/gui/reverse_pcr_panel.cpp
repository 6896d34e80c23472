/*
 * Builds the reverse in silico PCR panel: four number boxes that start at the defaults of
 * tools::ReversePcrParameters, plus a Run button. Run parses the boxes, lets CorrectReversePcr
 * bring the values into range and writes the corrected values back into the boxes. It then scans a
 * copy of the loaded sequences as a long task and shows the written report.
 */
#include "gui/reverse_pcr_panel.hpp"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <sstream>

#include "gui/main_window.hpp"
#include "gui/panel_widgets.hpp"
#include "gui/report_handoff.hpp"
#include "tools/reverse_pcr.hpp"
#include "tools/reverse_pcr_report.hpp"

namespace amplora::gui {

ReversePcrPanel::ReversePcrPanel(MainWindow& window) : window_(window) {
    setObjectName("ReversePcrPanel");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const tools::ReversePcrParameters defaults;
    length_ = AddNumberBox(form, "ReverseLen",
                           "Primer length (10-50nt):", QString::number(defaults.ReverseLen));
    similarity_ = AddNumberBox(
        form, "ReverseSim", "Primer similarity (50-100%):", QString::number(defaults.ReverseSim));
    mismatches_ = AddNumberBox(
        form, "ReverseMis", "Mismatches at 3'-end (0-3nt):", QString::number(defaults.ReverseMis));
    product_ =
        AddNumberBox(form, "ReverseProduct",
                     "Maximal PCR product length:", QString::number(defaults.ReverseProduct));
    layout->addLayout(form);
    auto* run = new QPushButton("Run", this);
    run->setObjectName("RunReversePCR");
    connect(run, &QPushButton::clicked, this, &ReversePcrPanel::Run);
    layout->addWidget(run, 0, Qt::AlignRight);
    layout->addStretch(1);
}

void ReversePcrPanel::Run() {
    // The boxes fill the fields in order: length, similarity, mismatches, product length.
    tools::ReversePcrParameters parameters{ParseBox(length_), ParseBox(similarity_),
                                           ParseBox(mismatches_), ParseBox(product_)};
    tools::CorrectReversePcr(parameters);
    // The boxes are corrected even when no sequences are loaded, because the empty check comes
    // after this step.
    length_->setText(QString::number(parameters.ReverseLen));
    similarity_->setText(QString::number(parameters.ReverseSim));
    mismatches_->setText(QString::number(parameters.ReverseMis));
    product_->setText(QString::number(parameters.ReverseProduct));
    const seq::SequenceTable& table = window_.Workspace().Table();
    if (table.Count() == 0) return;
    RunBundleTask(window_, "Reverse in silico PCR",
                  [table = std::make_shared<const seq::SequenceTable>(table),
                   parameters](base::Progress& progress) {
                      std::ostringstream text;
                      tools::WriteReversePcrReport(
                          text, tools::RunReversePcr(*table, parameters, progress));
                      // This report is text only: no XML document or spreadsheet is written.
                      return ReportBundle{text.str(), std::nullopt, std::nullopt};
                  });
}

}  // namespace amplora::gui
