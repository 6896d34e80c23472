/*
 * Runs the primer design for the PCR panel as a window task: one lambda computes the result and
 * its report bundle with a progress object, and a second shows them. Both share one DesignRun
 * through a shared pointer, and the design reads copies of the table and settings taken when Run
 * is pressed. The second step writes corrected values back into the panel, hands over the report,
 * warns about scan corrections and, for multiplex mode, may start a second task for the
 * compatibility analysis, which therefore only begins after the design result exists.
 */
#include "gui/pcr_run.hpp"

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <sstream>

#include "app/design_notes.hpp"
#include "app/multiplex_input.hpp"
#include "design/design_report.hpp"
#include "design/design_sheets.hpp"
#include "design/design_xml.hpp"
#include "design/multiplex_report.hpp"
#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/pcr_panel.hpp"
#include "gui/report_handoff.hpp"
#include "gui/report_viewer.hpp"

namespace amplora::gui {
namespace {

// One design run: the panel as the run read and corrected it, the result and its report.
struct DesignRun {
    design::PcrPanel panel;
    design::DesignResult result;
    ReportBundle bundle;
};

// The text report is always written; the XML document and the workbook only when the report
// options ask for them.
ReportBundle DesignBundle(const design::DesignResult& result,
                          const report::ReportOptions& options) {
    ReportBundle bundle;
    std::ostringstream text;
    design::WriteDesignReport(text, result, options, 0);  // on every core
    bundle.text = text.str();
    if (options.XMLview) {
        std::ostringstream xml;
        design::WriteDesignXml(xml, result);
        bundle.xml = xml.str();
    }
    if (options.ExcelView) {
        bundle.workbook.emplace();
        design::AddDesignSheets(*bundle.workbook, result);
    }
    return bundle;
}

// The values the candidate scan corrected, in a warning over the report.
void ShowScanCorrections(ReportViewer* viewer, const design::DesignResult& result) {
    // One warning line per correction note; with no notes no warning appears.
    QStringList lines;
    for (const std::string& note : app::ScanCorrectionNotes(result)) {
        lines << QString::fromStdString(note);
    }
    if (!lines.isEmpty()) ShowWarning(viewer, lines.join("\n"));
}

// The multiplex analysis after a multiplex design run, when a report part is chosen.
void RunMultiplex(MainWindow& window, std::shared_ptr<const DesignRun> run,
                  const design::MultiplexOptions& options) {
    const design::DesignResult& result = run->result;
    // Nothing more happens unless the design ran in multiplex mode and at least one report part is
    // wanted.
    if (result.Mode != design::PanelMode::Multiplex || !design::MultiplexWanted(result, options)) {
        return;
    }
    const auto pairCount = static_cast<int32_t>(result.MultiplexPairs.size());
    // When the pair count calls for confirmation, answering No ends here with only the design
    // report shown.
    if (design::MultiplexNeedsConfirmation(pairCount) &&
        !ConfirmLargeMultiplex(&window, pairCount)) {
        return;
    }
    // Shared so the report text built by the work lambda is there for the lambda that shows it.
    auto text = std::make_shared<std::string>();
    const QString path = QString::fromStdString(window.WorkFiles().multiplex.string());
    window.Tasks().Start(
        "Multiplex PCR",
        [run, options, text](base::Progress& progress) {
            std::ostringstream out;
            design::WriteMultiplexReport(
                out, design::MultiplexCompatibility(run->result, options, progress), options);
            *text = out.str();
        },
        [text, path] {
            ReportViewer* viewer = ShowReport("Multiplex PCR", *text);
            QString error;
            // A failed save shows its error over the viewer; the report itself stays open.
            if (!viewer->SaveTo(path, error)) {
                ShowWarning(viewer, error);
            }
        });
}

}  // namespace

void RunPcrDesign(MainWindow& window, PcrPanelView& panel) {
    const seq::SequenceTable& table = window.Workspace().Table();
    // With no sequences the run returns without a message.
    if (table.Count() == 0) return;
    auto run = std::make_shared<DesignRun>();
    run->panel = panel.Values();
    // Copies of the table and settings, so the work reads stable data while the user keeps editing
    // the window.
    auto snapshot = std::make_shared<const seq::SequenceTable>(table);
    auto settings = std::make_shared<const settings::Settings>(window.Settings());
    const seq::MoleculeType molecule = window.Workspace().MoleculeType();
    const report::ReportOptions options = window.ReportPreferences();
    const design::MultiplexOptions choices = panel.MultiplexChoices();
    // QPointer so the corrected values are written back only if the panel still exists when the
    // design ends.
    QPointer<PcrPanelView> view(&panel);
    window.Tasks().Start(
        "Designing primers",
        [run, snapshot, settings, molecule, options](base::Progress& progress) {
            const design::DesignInput input{*snapshot, *settings, molecule};
            // The design may correct run->panel; those corrected values are what ShowValues puts
            // back.
            run->result = design::DesignPrimers(input, run->panel, progress);
            run->bundle = DesignBundle(run->result, options);
        },
        [&window, run, settings, choices, view, paths = ReportCompanionPaths(window)] {
            if (view) view->ShowValues(run->panel);
            ReportViewer* viewer = HandOverReport("Running PCR", run->bundle, paths);
            ShowScanCorrections(viewer, run->result);
            RunMultiplex(window, run, app::MultiplexOptionsFor(run->panel, *settings, choices));
        });
}

bool ConfirmLargeMultiplex(QWidget* parent, int32_t pairCount) {
    QMessageBox box(QMessageBox::Question, design::kMultiplexQuestionTitle,
                    QString::fromStdString(design::MultiplexQuestion(pairCount)),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName("MultiplexQuestion");
    // No is the default, so pressing Enter does not start a long analysis.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace amplora::gui
