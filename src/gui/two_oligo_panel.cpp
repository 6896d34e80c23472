/*
 * Builds the Primer Test panel: two oligo fields, three dimer-search boxes seeded from default
 * tools::TwoOligoParameters, and result labels. Rerun is the only place the labels are written. It
 * parses the boxes and runs tools::CheckTwoOligos with the main window's reaction conditions. It
 * then puts each output string into its label. Rerun runs on every text change of the five fields
 * and on the window's SettingsChanged; the constructor does not call it, so the labels stay empty
 * until the first edit.
 */
#include "gui/two_oligo_panel.hpp"

#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "gui/fonts.hpp"
#include "gui/main_window.hpp"
#include "gui/panel_widgets.hpp"
#include "tools/two_oligo_check.hpp"

namespace amplora::gui {
namespace {

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TwoOligoPanel::TwoOligoPanel(MainWindow& window) : window_(window) {
    setObjectName("TwoOligoPanel");
    auto* layout = new QVBoxLayout(this);

    auto* oligos = new QGroupBox("Oligonucleotides (5'->3')", this);
    auto* oligoForm = new QFormLayout(oligos);
    olig1_ = AddOligoField(oligoForm, "Olig1", "Oligo 1:");
    olig2_ = AddOligoField(oligoForm, "Olig2", "Oligo 2:");
    auto* clean = new QPushButton("Clean", oligos);
    clean->setObjectName("CleanOligos");
    oligoForm->addRow(QString(), clean);
    layout->addWidget(oligos);

    auto* dimers = new QGroupBox("Dimer search", this);
    auto* dimerForm = new QFormLayout(dimers);
    // A default-constructed parameter set supplies the starting text of the three boxes, set
    // before any signal is connected.
    const tools::TwoOligoParameters defaults;
    similar_ = AddNumberBox(
        dimerForm, "OligosSimilar",
        "Dimer local alignment similarity, 50...100%:", QString::number(defaults.OligosSimilar));
    end3_ = AddNumberBox(
        dimerForm, "Oligos3End",
        "Minimal amount complement bases at 3'-end, > 6 nt:", QString::number(defaults.Oligos3End));
    internal_ = AddNumberBox(dimerForm, "OligosInternal",
                             "Minimal amount complement internal bases, > 9 nt:",
                             QString::number(defaults.OligosInternal));
    layout->addWidget(dimers);

    auto* results = new QGroupBox("Properties", this);
    auto* resultLayout = new QVBoxLayout(results);
    t1_ = OutputLabel(results, "T1");
    t2_ = OutputLabel(results, "T2");
    for (QLabel* summary : {t1_, t2_}) {
        summary->setWordWrap(true);
        resultLayout->addWidget(summary);
    }
    // The pictogram lines keep their columns: fixed-width font, scrolled sideways when long.
    auto* pictogram = new QWidget;
    auto* pictogramLayout = new QVBoxLayout(pictogram);
    pictogramLayout->setContentsMargins(2, 2, 2, 2);
    pictogramLayout->setSpacing(0);
    const char* names[3] = {"lolig1", "Lchane", "lolig2"};
    for (int i = 0; i < 3; ++i) {
        pictogram_[i] = OutputLabel(pictogram, names[i]);
        pictogram_[i]->setFont(SequenceFont());
        // Plain text keeps the pictogram characters exactly as given, never read as rich text.
        pictogram_[i]->setTextFormat(Qt::PlainText);
        pictogramLayout->addWidget(pictogram_[i]);
    }
    auto* scroll = new QScrollArea(results);
    scroll->setObjectName("PictogramArea");
    scroll->setWidget(pictogram);
    // The inner widget is stretched to the area's width when narrower, and scrolls sideways when
    // its lines are wider.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int lineHeight = QFontMetrics(SequenceFont()).lineSpacing();
    for (QLabel* line : pictogram_) line->setMinimumHeight(lineHeight);
    // The height fits three lines plus 8 pixels of margin plus the horizontal bar; for example,
    // line spacing 16 and a 17-pixel bar give 48 + 8 + 17 = 73.
    scroll->setFixedHeight(3 * lineHeight + 8 + scroll->horizontalScrollBar()->sizeHint().height());
    resultLayout->addWidget(scroll);
    ta1_ = OutputLabel(results, "Ta1");
    resultLayout->addWidget(ta1_);
    layout->addWidget(results);
    layout->addStretch(1);

    for (QLineEdit* box : {olig1_, olig2_, similar_, end3_, internal_}) {
        connect(box, &QLineEdit::textChanged, this, &TwoOligoPanel::Rerun);
    }
    // The reaction conditions come from the window's settings, so new settings must rerun the
    // check.
    connect(&window, &MainWindow::SettingsChanged, this, &TwoOligoPanel::Rerun);
    // Clearing each field fires textChanged, so Rerun runs twice and the labels follow the emptied
    // oligos.
    connect(clean, &QPushButton::clicked, this, [this] {
        olig1_->clear();
        olig2_->clear();
    });
}

QLineEdit* TwoOligoPanel::AddOligoField(QFormLayout* form, const char* name,
                                        const QString& caption) {
    // The field is parented to the widget that owns the form, the group box.
    auto* field = new QLineEdit(form->parentWidget());
    field->setObjectName(name);
    field->setFont(SequenceFont());
    form->addRow(caption, field);
    return field;
}

void TwoOligoPanel::Rerun() {
    tools::TwoOligoParameters parameters;
    // The boxes are parsed on every run rather than cached, so each keystroke takes effect on the
    // next check.
    parameters.OligosSimilar = ParseBox(similar_);
    parameters.Oligos3End = ParseBox(end3_);
    parameters.OligosInternal = ParseBox(internal_);
    const tools::TwoOligoOutputs outputs =
        tools::CheckTwoOligos(olig1_->text().toStdString(), olig2_->text().toStdString(),
                              parameters, window_.Settings().conditions);
    t1_->setText(FromStd(outputs.T1));
    t2_->setText(FromStd(outputs.T2));
    pictogram_[0]->setText(FromStd(outputs.lolig1));
    pictogram_[1]->setText(FromStd(outputs.Lchane));
    pictogram_[2]->setText(FromStd(outputs.lolig2));
    ta1_->setText(FromStd(outputs.Ta1));
}

}  // namespace amplora::gui
