#include "gui/insilico_panel.hpp"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <memory>
#include <sstream>

#include "gui/fonts.hpp"
#include "gui/main_window.hpp"
#include "gui/panel_widgets.hpp"
#include "gui/report_handoff.hpp"
#include "gui/tool_panels.hpp"
#include "tools/insilico_pcr.hpp"
#include "tools/insilico_report.hpp"
#include "tools/standard_primers.hpp"

namespace amplora::gui {

// Builds the in silico PCR panel and wires it into the window's tool area (key c2) and into two
// menus. The primer box is parsed again on every edit to refresh its status line. Run parses it
// once more, reads the boxes and switches, and hands RunBundleTask a snapshot of the sequence
// table, the primer list, the parameters and the window's current conditions, so the worker
// touches no live window state. Both menu entries show c2 first and are disabled while a long task
// runs.
InSilicoPanel::InSilicoPanel(MainWindow& window) : window_(window) {
    setObjectName("InSilicoPanel");
    auto* layout = new QVBoxLayout(this);
    list_ = new QPlainTextEdit(this);
    list_->setObjectName("inSilicoText");
    list_->setFont(SequenceFont());
    list_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(list_, 1);
    status_ = OutputLabel(this, "StatusSilico");
    layout->addWidget(status_);

    auto* form = new QFormLayout;
    // Default-constructed parameters supply the starting box values, so the boxes open with
    // whatever InSilicoParameters holds by default.
    const tools::InSilicoParameters defaults;
    mismatches_ =
        AddNumberBox(form, "Text5bases",
                     "Mismatches at 3'-end (0-3nt):", QString::number(defaults.rules.mismatch3));
    similarity_ = AddNumberBox(form, "TextSimilar", "Minimal local similarity (50-100%):",
                               QString::number(defaults.rules.similarity));
    layout->addLayout(form);
    circular_ = new QCheckBox("Circular sequence", this);
    circular_->setObjectName("Circular");
    rfTest_ = new QCheckBox("Restrict analysis to F/R primer pairs", this);
    rfTest_->setObjectName("RFTest");
    layout->addWidget(circular_);
    layout->addWidget(rfTest_);

    auto* run = new QPushButton("Run", this);
    run->setObjectName("RunInSilico");
    connect(run, &QPushButton::clicked, this, &InSilicoPanel::Run);
    layout->addWidget(run, 0, Qt::AlignRight);
    connect(list_, &QPlainTextEdit::textChanged, this, &InSilicoPanel::ListEdited);
    // Called once so that the status line describes the empty list before any edit.
    ListEdited();
}

void InSilicoPanel::ListEdited() {
    const auto primers = tools::ParsePrimerList(list_->toPlainText().toStdString());
    status_->setText(QString::fromStdString(tools::PrimerListStatus(primers)));
}

void InSilicoPanel::Run() {
    const seq::SequenceTable& table = window_.Workspace().Table();
    // With no sequence loaded, nothing runs and no message appears.
    if (table.Count() == 0) return;
    // A shared const pointer lets the worker lambda keep the parsed list alive after Run returns,
    // and copying the capture copies only the pointer.
    auto primers = std::make_shared<const std::vector<tools::ListedPrimer>>(
        tools::ParsePrimerList(list_->toPlainText().toStdString()));
    tools::InSilicoParameters parameters;
    parameters.rules.mismatch3 = ParseBox(mismatches_);
    parameters.rules.similarity = ParseBox(similarity_);
    parameters.rules.circular = circular_->isChecked();
    // The restriction holds only when the list has a forward/reverse pair. When it has none, the
    // switch is also cleared in the panel, so the checkbox shows what actually ran.
    parameters.RFTest = rfTest_->isChecked() && tools::HasForwardReversePair(*primers);
    rfTest_->setChecked(parameters.RFTest);
    RunBundleTask(
        window_, "In silico PCR",
        [table = std::make_shared<const seq::SequenceTable>(table), primers, parameters,
         conditions = window_.Settings().conditions](base::Progress& progress) {
            std::ostringstream text;
            tools::WriteInSilicoReport(
                text, tools::RunInSilicoPcr(*table, *primers, parameters, conditions, progress));
            // Only the report text is filled; both optional members of ReportBundle stay empty.
            return ReportBundle{text.str(), std::nullopt, std::nullopt};
        });
}

void InSilicoPanel::RunStandardPrimers() {
    // Selecting the whole document and inserting through one cursor makes the swap a single undo
    // step, unlike setPlainText, which would clear the undo history.
    QTextCursor cursor(list_->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(QString::fromStdString(tools::StandardPrimerText()));
    mismatches_->setText(QString::number(tools::kStandardMismatches));
    similarity_->setText(QString::number(tools::kStandardSimilarity));
    // Run reads the boxes that were just set, so the standard values take effect in this run.
    Run();
}

void AddInSilicoPanel(MainWindow& window) {
    auto* panel = new InSilicoPanel(window);
    window.Tools().Add("c2", "in silico PCR", panel);
    QAction* run = window.Menu("&PCR")->addAction("in silico PCR");
    run->setObjectName("mnuSilicoPCR");
    // The panel is the context object, so the connection goes away with the panel; the panel is
    // shown before it runs.
    QObject::connect(run, &QAction::triggered, panel, [&window, panel] {
        window.Tools().Show("c2");
        panel->Run();
    });
    QAction* standard = window.Menu("&Search")->addAction("&Standard Primers");
    standard->setObjectName("mnuStprimers");
    QObject::connect(standard, &QAction::triggered, panel, [&window, panel] {
        window.Tools().Show("c2");
        panel->RunStandardPrimers();
    });
    // Both entries are listed for SetBusy, which disables them while a long task runs.
    window.LockWhileBusy(run);
    window.LockWhileBusy(standard);
}

}  // namespace amplora::gui
