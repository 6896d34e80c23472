/*
 * Builds and wires the Alignment Search dialog. Every change of the query text, and every change
 * of molecule type, re-reads the queries into `queries_`. Search copies the main window's table,
 * the queries and the settings into shared pointers and runs the alignment as a main-window task.
 * When the task ends, the dialog shows the uppercase list text and hands over the report. Load
 * fills the query box from a file, and Collect turns a saved alignment report into a text listing
 * and a workbook sheet in a background task. Boxes carry object names so findChild and setting
 * corrections can reach them by name.
 */
#include "gui/alignment_search_window.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "align/alignment_collection.hpp"
#include "align/alignment_search.hpp"
#include "app/parallel_runner.hpp"
#include "app/workspace.hpp"
#include "base/lenient_numbers.hpp"
#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/panel_widgets.hpp"
#include "gui/report_handoff.hpp"
#include "report/line_printer.hpp"
#include "seq/alphabet.hpp"

namespace amplora::gui {
namespace {

// Passes the explicit length, so the view need not be null-terminated.
QString FromStd(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

}  // namespace

AlignmentSearchWindow::AlignmentSearchWindow(MainWindow& window)
    : QDialog(&window), window_(window) {
    setObjectName("Dialog");
    setWindowTitle("Alignment Search");
    auto* layout = new QVBoxLayout(this);
    BuildMenu();
    // Found by the object name set in BuildMenu, so BuildMenu must run before this line.
    layout->setMenuBar(findChild<QMenuBar*>("AlignmentSearchMenu"));

    listDna_ = new QComboBox(this);
    listDna_->setObjectName("ListDNA");
    listDna_->addItems({"DNA & RNA", "Protein"});
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    label1_->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(listDna_);
    top->addWidget(label1_, 1);
    layout->addLayout(top);

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName("Text1");
    text1_->setFont(QFont("Courier New"));
    layout->addWidget(text1_, 1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(BuildSettings());
    middle->addWidget(BuildOptions());
    layout->addLayout(middle);

    auto* buttons = new QHBoxLayout;
    // A null slot means the button is wired separately below through findChild by its object name.
    const struct {
        const char* name;
        const char* caption;
        void (AlignmentSearchWindow::*slot)();
    } kButtons[] = {
        {"OKButton", "Search", &AlignmentSearchWindow::Search},
        {"Clean", "Clear", nullptr},
        {"CancelButton", "Close", nullptr},
    };
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.name);
        buttons->addWidget(button);
        if (b.slot != nullptr) connect(button, &QPushButton::clicked, this, b.slot);
    }
    // Clearing the box fires textChanged, so Interpret re-reads the queries from the empty text.
    connect(findChild<QPushButton*>("Clean"), &QPushButton::clicked, text1_,
            &QPlainTextEdit::clear);
    // Close only hides the dialog, so its boxes and queries stay as they were when it is shown
    // again.
    connect(findChild<QPushButton*>("CancelButton"), &QPushButton::clicked, this, &QWidget::hide);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    status_ = new QLabel(this);
    status_->setObjectName("StatusBar1");
    layout->addWidget(status_);

    // Connected after every widget exists. The MoleculeChosen call then sets the legend and parses
    // the initial text once.
    connect(text1_, &QPlainTextEdit::textChanged, this, &AlignmentSearchWindow::Interpret);
    connect(listDna_, &QComboBox::currentIndexChanged, this,
            &AlignmentSearchWindow::MoleculeChosen);
    MoleculeChosen();
}

void AlignmentSearchWindow::BuildMenu() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("AlignmentSearchMenu");
    QMenu* file = bar->addMenu("&File");
    const struct {
        const char* name;
        const char* caption;
        void (AlignmentSearchWindow::*slot)();
    } kItems[] = {
        {"mnuOpen", "&Load", &AlignmentSearchWindow::Load},
        {"mnuColTable", "Collecting to Excel Steet", &AlignmentSearchWindow::Collect},
    };
    for (const auto& item : kItems) {
        QAction* action = file->addAction(item.caption);
        action->setObjectName(item.name);
        connect(action, &QAction::triggered, this, item.slot);
    }
    file->addSeparator();
    QAction* close = file->addAction("&Close");
    close->setObjectName("mnuClose");
    connect(close, &QAction::triggered, this, &QWidget::hide);
}

QWidget* AlignmentSearchWindow::BuildSettings() {
    auto* frame = new QGroupBox(this);
    auto* form = new QFormLayout(frame);
    // A default-constructed SearchSettings supplies every starting box value.
    const align::SearchSettings d;
    wSize_ = AddNumberBox(form, "wSize",
                          "Initial searching word size, K= 2...N, nt:", QString::number(d.wSize));
    fSize_ = AddNumberBox(form, "fSize",
                          "Filter minimal string length, K+1...N:", QString::number(d.fSize));
    secFilter_ =
        AddNumberBox(form, "SecFilter",
                     "Minimal alignment string length, K+2...N:", QString::number(d.SecFilter));
    gSize_ = AddNumberBox(form, "gSize",
                          "Gap size between strings, 0...N, nt:", QString::number(d.gSize));
    similarText_ = AddNumberBox(form, "SimilarText", "Local similarity, 50...100%:",
                                QString::fromStdString(align::SimilarityText(d.SimilarText)));
    outputWidth_ = AddNumberBox(form, "OutputWidth",
                                "Output width, 10...5000, nt:", QString::number(d.OutputWidth));
    // Correction runs when the user confirms or leaves the box, not on each keystroke.
    connect(similarText_, &QLineEdit::editingFinished, this,
            &AlignmentSearchWindow::SimilarityEdited);
    return frame;
}

QWidget* AlignmentSearchWindow::BuildOptions() {
    auto* host = new QWidget(this);
    auto* layout = new QVBoxLayout(host);
    const align::SearchSettings d;
    auto* frame = new QGroupBox("Oriantation", host);
    auto* orientations = new QVBoxLayout(frame);
    direct_ = CheckBox(frame, "Direct", "Direct ", d.Direct);
    antiSense_ = CheckBox(frame, "AntiSense", "Antisense", d.AntiSense);
    reverse_ = CheckBox(frame, "Reverse", "Reverse", d.Reverse);
    antiReverse_ = CheckBox(frame, "AntiReverse", "Antisense Reverse", d.AntiReverse);
    for (QCheckBox* box : {direct_, antiSense_, reverse_, antiReverse_}) {
        orientations->addWidget(box);
    }
    layout->addWidget(frame);
    puPy_ = CheckBox(host, "PUPy", "Purine-Pyrimidine's search (3 time slowly)", d.PUPy);
    showSeq_ = CheckBox(host, "ShowSeq", "Extract sequence", d.ShowSeq);
    alignCheck_ = CheckBox(host, "AlignCheck", "Show alignment", d.AlignCheck);
    capsCheck_ = CheckBox(host, "CapsCheck", "Show uppercase sequence", d.CapsCheck);
    for (QCheckBox* box : {puPy_, showSeq_, alignCheck_, capsCheck_}) layout->addWidget(box);
    layout->addStretch(1);
    return host;
}

void AlignmentSearchWindow::Interpret() {
    status_->clear();
    // The cast relies on the list order "DNA & RNA", "Protein" matching the enum values;
    // MoleculeChosen likewise treats index 1 as protein.
    const auto molecule = static_cast<seq::MoleculeType>(listDna_->currentIndex());
    // Passed through BoxTextFromBytes, the same step Load applies to file bytes.
    const std::string text = app::BoxTextFromBytes(text1_->toPlainText().toStdString());
    // Parsing runs on the window thread, so the busy cursor covers it.
    setCursor(Qt::BusyCursor);
    queries_ = align::ReadQueries(text, molecule);
    unsetCursor();
    // Cleared at the start, so text that yields no queries leaves the status blank.
    if (queries_.Count() > 0) status_->setText(FromStd(align::QueryStatus(queries_, molecule)));
}

void AlignmentSearchWindow::MoleculeChosen() {
    const bool protein = listDna_->currentIndex() == 1;
    // Operator precedence puts the trailing colon on the DNA hint only.
    label1_->setText(protein ? FromStd(app::kProteinHint) : FromStd(app::kDnaHint) + ":");
    Interpret();
}

void AlignmentSearchWindow::SimilarityEdited() {
    // The box is rewritten only when correction changes the value, so an accepted entry keeps the
    // user's own text.
    const float value = base::ParseDecimal(similarText_->text().toStdString());
    const float corrected = align::CorrectSimilarText(value);
    if (corrected != value)
        similarText_->setText(QString::fromStdString(align::SimilarityText(corrected)));
}

align::SearchSettings AlignmentSearchWindow::ReadSettings() const {
    align::SearchSettings s;
    s.wSize = ParseBox(wSize_);
    s.fSize = ParseBox(fSize_);
    s.SecFilter = ParseBox(secFilter_);
    s.gSize = ParseBox(gSize_);
    // Similarity is read as a decimal, unlike the whole-number boxes.
    s.SimilarText = base::ParseDecimal(similarText_->text().toStdString());
    s.OutputWidth = ParseBox(outputWidth_);
    s.Direct = direct_->isChecked();
    s.AntiSense = antiSense_->isChecked();
    s.Reverse = reverse_->isChecked();
    s.AntiReverse = antiReverse_->isChecked();
    s.PUPy = puPy_->isChecked();
    s.ShowSeq = showSeq_->isChecked();
    s.AlignCheck = alignCheck_->isChecked();
    s.CapsCheck = capsCheck_->isChecked();
    return s;
}

void AlignmentSearchWindow::Search() {
    const seq::SequenceTable& list = window_.Workspace().Table();
    // Without queries or list sequences, Search returns silently.
    if (queries_.Count() == 0 || list.Count() == 0) return;
    // Unticked before the settings are read, so the run also sees CapsCheck off.
    if (window_.Workspace().OpenSpecial == 1) capsCheck_->setChecked(false);
    align::SearchSettings settings = ReadSettings();
    // Each correction names a box by object name with its new text; names with no matching line
    // edit are skipped.
    for (const align::SettingCorrection& c : align::CorrectSearchSettings(settings)) {
        if (auto* box = findChild<QLineEdit*>(FromStd(c.box))) box->setText(FromStd(c.value));
    }
    const auto molecule = static_cast<seq::MoleculeType>(listDna_->currentIndex());
    // Copies of the table and queries, so the task reads a snapshot unaffected by later edits.
    auto table = std::make_shared<const seq::SequenceTable>(list);
    auto queries = std::make_shared<const seq::SequenceTable>(queries_);
    // Shared between the two lambdas: the work lambda fills them and the second lambda reads them.
    auto capitals = std::make_shared<std::string>();
    auto bundle = std::make_shared<ReportBundle>();
    window_.Tasks().Start(
        "Alignment Search",
        [=, options = window_.ReportPreferences()](base::Progress& progress) {
            // The same worker count goes to FastSearch and to its ParallelRunner.
            const int32_t workers = app::AnalysisWorkers(0);
            align::SearchResult result =
                align::FastSearch(*table, *queries, molecule, settings, options, progress, workers,
                                  app::ParallelRunner(workers, progress));
            bundle->text = std::move(result.report);
            // The uppercase list text is built only when it will be shown.
            if (settings.CapsCheck) {
                *capitals = align::UppercaseListText(*table, molecule, result.capitals);
            }
        },
        [this, bundle, capitals, caps = settings.CapsCheck, paths = ReportCompanionPaths(window_)] {
            if (caps) window_.ShowListText(std::move(*capitals));
            HandOverReport("Alignment Search", *bundle, paths);
        });
}

void AlignmentSearchWindow::Load() {
    const QString path = QFileDialog::getOpenFileName(
        this, "Open Text File with DNA Sequence (Fasta, GenBank, Mega, Blast)", {},
        "Text (*.*) (*.*)");
    // A cancelled dialog gives an empty path and leaves the box untouched.
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowWarning(this, "Cannot read " + path);
        return;
    }
    const QByteArray bytes = file.readAll();
    // setPlainText fires textChanged, so the loaded queries are parsed at once.
    text1_->setPlainText(
        FromStd(app::BoxTextFromBytes(std::string_view(bytes.constData(), bytes.size()))));
}

void AlignmentSearchWindow::Collect() {
    const QString path = QFileDialog::getOpenFileName(this, "Open Text File with Alignments", {},
                                                      "Text (*.txt);;All Files (*.*)");
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowWarning(this, "Cannot read " + path);
        return;
    }
    const QByteArray bytes = file.readAll();
    // The file bytes are copied into the capture and the table is snapshotted now, so the task
    // does not touch the dialog or the live table.
    RunBundleTask(window_, "Collecting to Excel Steet",
                  [report = std::string(bytes.constData(), bytes.size()),
                   table = std::make_shared<const seq::SequenceTable>(window_.Workspace().Table()),
                   options = window_.ReportPreferences()](base::Progress&) {
                      const auto fragments = align::ReadCollectedFragments(report);
                      ReportBundle bundle;
                      bundle.text = align::CollectedListText(fragments, options);
                      // The optional workbook is created so the bundle carries a sheet alongside
                      // the text.
                      bundle.workbook.emplace();
                      align::AddCollectionSheet(*bundle.workbook, *table, fragments);
                      return bundle;
                  });
}

}  // namespace amplora::gui
