/*
 * Builds the Clustering panel and the alignment menu commands, and runs their analyses as report
 * tasks. The constructor fills the boxes and switches from a default ClusterSettings. Run reads
 * them back and writes each correction that CorrectClusterSettings returns into the box it names.
 * It then hands copies of the table, molecule type and settings to RunReportTask, so the work runs
 * off the window thread. AddAlignmentCommands registers the panel as tool c5 and wires the Search,
 * Alignment and Tools menu items.
 */
#include "gui/clustering_panel.hpp"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <sstream>

#include "align/clustering.hpp"
#include "app/parallel_runner.hpp"
#include "base/lenient_numbers.hpp"
#include "gui/alignment_search_window.hpp"
#include "gui/main_window.hpp"
#include "gui/panel_widgets.hpp"
#include "gui/report_handoff.hpp"
#include "gui/tool_panels.hpp"
#include "report/line_printer.hpp"
#include "seq/alphabet.hpp"

namespace amplora::gui {
namespace {}  // namespace

ClusteringPanel::ClusteringPanel(MainWindow& window) : window_(window) {
    setObjectName("ClusteringPanel");
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Alignment parameters", this);
    auto* form = new QFormLayout(frame);
    // A default-constructed settings object gives the starting box values, so an untouched panel
    // shows the same values ClusterSettings uses.
    const align::ClusterSettings d;
    wSize_ = AddNumberBox(form, "wSize",
                          "Initial searching word size, K: 2...N, nt:", QString::number(d.wSize));
    gSize_ = AddNumberBox(form, "gSize",
                          "Gap size between strings, 0...N, nt:", QString::number(d.gSize));
    fSize_ = AddNumberBox(form, "fSize",
                          "Filter minimal string length, K+1...N:", QString::number(d.fSize));
    similarText_ = AddNumberBox(form, "SimilarText", "Local similarity between strings, 50-100%:",
                                QString::fromStdString(align::SimilarityText(d.SimilarText)));
    secFilter_ =
        AddNumberBox(form, "SecFilter",
                     "Minimal alignment string length,  K+2...N:", QString::number(d.SecFilter));
    layout->addWidget(frame);
    clustPurin_ =
        CheckBox(this, "ClustPurin", "Purine-Pyrimidine's search (3 time slowly)", d.ClustPurin);
    seqExtract_ = CheckBox(this, "SeqExtract", "Show sequences", d.SeqExtract);
    yesAlign_ = CheckBox(this, "YesAlign", "Show alignment", d.YesAlign);
    for (QCheckBox* box : {clustPurin_, seqExtract_, yesAlign_}) layout->addWidget(box);
    auto* run = new QPushButton("Run", this);
    run->setObjectName("RunClustering");
    connect(run, &QPushButton::clicked, this, &ClusteringPanel::Run);
    layout->addWidget(run, 0, Qt::AlignRight);
    layout->addStretch(1);
}

void ClusteringPanel::Run() {
    const seq::SequenceTable& table = window_.Workspace().Table();
    // With no sequences loaded, Run does nothing: no warning, and no correction of the boxes.
    if (table.Count() == 0) return;
    align::ClusterSettings s;
    s.wSize = ParseBox(wSize_);
    s.gSize = ParseBox(gSize_);
    s.fSize = ParseBox(fSize_);
    // Unlike the other boxes, the similarity is read with ParseDecimal, the counterpart of the
    // SimilarityText form used to show it.
    s.SimilarText = base::ParseDecimal(similarText_->text().toStdString());
    s.SecFilter = ParseBox(secFilter_);
    s.ClustPurin = clustPurin_->isChecked();
    s.SeqExtract = seqExtract_->isChecked();
    s.YesAlign = yesAlign_->isChecked();
    // Each correction names a box by its object name, and findChild looks for it among the panel's
    // line edits. A name with no matching box is passed over.
    for (const align::SettingCorrection& c : align::CorrectClusterSettings(s)) {
        if (auto* box = findChild<QLineEdit*>(QString::fromStdString(c.box))) {
            box->setText(QString::fromStdString(c.value));
        }
    }
    // The table is copied into a shared_ptr, and the molecule type and settings are captured by
    // value. The task therefore never reads the workspace while it runs, and later edits to the
    // list or the boxes do not reach it.
    RunReportTask(window_, "Clustering",
                  [table = std::make_shared<const seq::SequenceTable>(table),
                   molecule = window_.Workspace().MoleculeType(), s](base::Progress& progress) {
                      std::ostringstream out;
                      // One worker count sizes the ParallelRunner and is also passed to
                      // RunClustering together with the task's progress.
                      const int32_t workers = app::AnalysisWorkers(0);
                      align::RunClustering(out, *table, molecule, s, progress, workers,
                                           app::ParallelRunner(workers, progress));
                      return std::move(out).str();
                  });
}

void ClusteringPanel::RunPairSimilarity(MainWindow& window) {
    // This check runs before any copy is made; zero or one sequence only gives the warning.
    if (window.Workspace().Table().Count() < 2) {
        ShowWarning(&window, "Pair Sequences Similarity compares two sequences or more.");
        return;
    }
    RunReportTask(window, "Pair Sequences Similarity",
                  [table = std::make_shared<const seq::SequenceTable>(window.Workspace().Table())](
                      base::Progress& progress) {
                      std::ostringstream out;
                      align::PairSimilarity(out, *table, progress);
                      return std::move(out).str();
                  });
}

void AddAlignmentCommands(MainWindow& window) {
    window.Tools().Add("c5", "Clustering", new ClusteringPanel(window));

    QAction* search = window.Menu("&Search")->addAction("&Alignment Search");
    search->setObjectName("mnuAlignSearch");
    // A child of this type named "Dialog" is reused; otherwise a new window is made from the main
    // window. Either way it is shown, raised and activated.
    QObject::connect(search, &QAction::triggered, &window, [&window] {
        auto* dialog = window.findChild<AlignmentSearchWindow*>("Dialog");
        if (dialog == nullptr) dialog = new AlignmentSearchWindow(window);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });

    QAction* clustering = window.Menu("&Alignment")->addAction("&Clustering");
    clustering->setObjectName("mnuClustering");
    QObject::connect(clustering, &QAction::triggered, &window,
                     [&window] { window.Tools().Show("c5"); });

    QAction* similarity = window.Menu("&Tools")->addAction("Pair Sequences Similarity");
    similarity->setObjectName("mnuPairSimilarity");
    QObject::connect(similarity, &QAction::triggered, &window,
                     [&window] { ClusteringPanel::RunPairSimilarity(window); });
    // Of the three commands added here, only the similarity item is handed to LockWhileBusy.
    window.LockWhileBusy(similarity);
}

}  // namespace amplora::gui
