/*
 * The PCR primer design options dialog edits a settings::Settings in place across four tabs: left
 * primer, right primer, general options and melting temperature. Every control is registered by
 * its object name in lineEdits_, checks_ or radios_. A click goes straight to a settings:: call,
 * and RefreshControls then redraws every control from the settings with signals blocked. The text
 * boxes show boxes_, a name-to-text map built by BoxesFromSettings and turned into settings by
 * DataReady only when OK is pressed. Save writes to savePath_ and stays disabled until SetSavePath
 * gives it a non-empty path.
 */
#include "gui/options_window.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/settings_location.hpp"
#include "oligo/tm_models.hpp"
#include "settings/dataset.hpp"
#include "settings/settings_file.hpp"

namespace amplora::gui {
namespace {

using settings::Side;
using settings::SideCheck;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

const char* SidePrefix(Side side) {
    return side == Side::Left ? "L" : "R";
}

struct CheckCaption {
    SideCheck check;
    const char* caption;
};

// One table drives both the building and the refreshing of the side checks, once for each side,
// under the names from SideCheckName.
const CheckCaption kSideChecks[] = {
    {SideCheck::AutoDetect, "Auto Detection"},
    {SideCheck::SiteDuplication, "Site Duplication Test (with Alignment)"},
    {SideCheck::DimerAnalysis, "Analysing Hairpin and Dimer (with Alignment)"},
    {SideCheck::PrimerReport, "Report Primer List"},
    {SideCheck::Overlapping, "Overlapping Primers"},
    {SideCheck::LowComplexity, "Primers Low Complexity Control"},
};

using settings::CandidateOrder;

struct SortButton {
    CandidateOrder order;
    const char* caption;
};

const SortButton kSortButtons[] = {
    {CandidateOrder::Quality, "Quality"},
    {CandidateOrder::Position, "Position"},
    {CandidateOrder::Tm10, "Tm at 3'end"},
};

// "Lsort1".."Rsort3": the side's letter and the order's number.
std::string SortButtonName(Side side, CandidateOrder order) {
    // The order's integer value is appended. For example, an order whose value is 2 on the right
    // side gives "Rsort2". The right-hand operand is a std::string, so the char pointer is joined
    // to it.
    return SidePrefix(side) + ("sort" + std::to_string(static_cast<int32_t>(order)));
}

struct ClampCaption {
    const char* name;
    const char* caption;
    bool settings::ClampBoxes::*box;
};

// Member pointers let one loop both connect and redraw the six clamp boxes.
const ClampCaption kClampBoxes[] = {
    {"OneCheck", "One Base C or G", &settings::ClampBoxes::OneCheck},
    {"TwoCheck", "Two Bases C or G ", &settings::ClampBoxes::TwoCheck},
    {"ThreeCheck", "Three Bases C or G", &settings::ClampBoxes::ThreeCheck},
    {"CheckAT", "One Base A or T", &settings::ClampBoxes::CheckAT},
    {"CheckTwoAT", "Two Bases A or T", &settings::ClampBoxes::CheckTwoAT},
    {"AnyBases", "Any", &settings::ClampBoxes::AnyBases},
};

// The models' option buttons, by code; their captions are oligo::kModelCaptions.
const char* const kModels[] = {
    "Alawi",  "UnifiedOption", "BreslauerOption", "SugimotoOption", "SantaLuciaOption", "Tm815",
    "AT2GC4", "SpTm"};
// This check keeps kModels, kModelCaptions and the model codes stored in NearestNeighbourModel at
// the same indexes.
static_assert(std::size(kModels) == oligo::kModelCount);

}  // namespace

OptionsWindow::OptionsWindow(settings::Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setObjectName("frmOptions");
    setWindowTitle("PCR Primers Design Options");
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("tbsOptions");
    tabs_->addTab(BuildSideTab(Side::Left), "Left Primer Options");
    tabs_->addTab(BuildSideTab(Side::Right), "Right Primer Options ");
    tabs_->addTab(BuildGeneralTab(), "General Primer Design Options");
    tabs_->addTab(BuildMeltingTab(), "Melting Temperature");

    // Ctrl+Tab wraps forward, so with four tabs index 3 goes to 0.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this,
            [this] { tabs_->setCurrentIndex((tabs_->currentIndex() + 1) % tabs_->count()); });
    // Shift+Tab arrives as Key_Backtab. Adding count before the modulo avoids a negative index:
    // from 0, (0 + 4 − 1) % 4 = 3.
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [this] {
        tabs_->setCurrentIndex((tabs_->currentIndex() + tabs_->count() - 1) % tabs_->count());
    });

    auto* buttons = new QHBoxLayout;
    // Passing &QDialog::reject works because a base member pointer converts to an OptionsWindow
    // member pointer.
    auto addButton = [&](const char* name, const char* caption, void (OptionsWindow::*slot)()) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
        return button;
    };
    addButton("OKButton", "OK", &OptionsWindow::Ok)->setDefault(true);
    saveButton_ = addButton("SaveButton", "Save", &OptionsWindow::Save);
    addButton("DefaultButton", "Default", &OptionsWindow::Default);
    addButton("CancelButton", "Cancel", &QDialog::reject);
    saveButton_->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    // RefreshControls looks controls up with at(), which throws for an unregistered name, so it
    // may only run once every tab is built.
    ShowSettings();
}

void OptionsWindow::SetSavePath(const std::filesystem::path& path) {
    savePath_ = path;
    saveButton_->setEnabled(!path.empty());
}

QLineEdit* OptionsWindow::AddBox(QFormLayout* form, const std::string& name,
                                 const QString& caption) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(Q(name));
    form->addRow(caption, edit);
    lineEdits_[name] = edit;
    // textEdited fires only for typing, not for setText, so RefreshBoxes' writes are not taken for
    // new edits.
    connect(edit, &QLineEdit::textEdited, this,
            [this, name](const QString& text) { BoxEdited(name, text); });
    return edit;
}

QCheckBox* OptionsWindow::AddCheck(const QString& name, const QString& caption) {
    auto* check = new QCheckBox(caption, this);
    check->setObjectName(name);
    checks_[name.toStdString()] = check;
    return check;
}

QWidget* OptionsWindow::BuildSideTab(Side side) {
    auto* page = new QWidget(this);
    auto* form = new QFormLayout;
    for (const auto& box : settings::SideBoxes()) {
        const std::string name = side == Side::Left ? box.left : box.right;
        AddBox(form, name, box.caption);
        // The hint rows are placed after specific boxes, which are identified by their member
        // pointer in SideParameters.
        if (box.whole == &settings::SideParameters::nAl) {
            form->addRow(new QLabel("(Recommended 7, minimum 5 bases)", page));
        } else if (box.whole == &settings::SideParameters::nb5) {
            form->addRow(new QLabel("(Recommended 8-10, minimum 5 bases) ", page));
        }
    }
    auto* checks = new QVBoxLayout;
    for (const auto& c : kSideChecks) {
        QCheckBox* check = AddCheck(settings::SideCheckName(c.check, side), c.caption);
        // RefreshControls redraws every control afterwards, so any other value that SetSideCheck
        // changed is shown as well.
        connect(check, &QCheckBox::clicked, this, [this, side, c](bool on) {
            settings::SetSideCheck(settings_, side, c.check, on);
            RefreshControls();
        });
        checks->addWidget(check);
    }
    auto* sortBox = new QGroupBox("Sorting Primers by", page);
    auto* sortLayout = new QVBoxLayout(sortBox);
    for (const auto& button : kSortButtons) {
        auto* radio = new QRadioButton(button.caption, sortBox);
        const std::string name = SortButtonName(side, button.order);
        radio->setObjectName(Q(name));
        radios_[name] = radio;
        connect(radio, &QRadioButton::clicked, this, [this, side, order = button.order] {
            settings::SetSortType(settings_, side, order);
            RefreshControls();
        });
        sortLayout->addWidget(radio);
    }
    checks->addWidget(sortBox);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(checks);
    return page;
}

QWidget* OptionsWindow::BuildGeneralTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    QCheckBox* synchro =
        AddCheck("SynchroCheck", "Synchronizing Parameters For Left and Right Primers");
    connect(synchro, &QCheckBox::clicked, this,
            [this](bool on) { settings::SetSynchronicPrimer(settings_, on); });
    layout->addWidget(synchro);

    auto* form = new QFormLayout;
    const auto& general = settings::GeneralBoxes();
    // The first four general boxes go here and the rest go on the melting tab, which starts at
    // index 4; the two loops must keep that split.
    for (size_t i = 0; i < 4; ++i) AddBox(form, general[i].name, general[i].caption);
    layout->addLayout(form);
    QCheckBox* all = AddCheck("Check1", "Show All Possible Primers");
    connect(all, &QCheckBox::clicked, this, [this](bool on) {
        // boxes_ is passed because the call may change box texts. The refresh also enables or
        // disables LimitText.
        settings::SetShowAllPrimers(settings_, boxes_, on);
        RefreshControls();
    });
    QCheckBox* allPairs = AddCheck("Check2", "Show All Possible Primer Combinations");
    connect(allPairs, &QCheckBox::clicked, this, [this](bool on) {
        settings::SetShowAllCombinations(settings_, boxes_, on);
        RefreshControls();
    });
    QCheckBox* quality = AddCheck("Qsynhro", "Synchronizing Primer's Quality Report");
    connect(quality, &QCheckBox::clicked, this,
            [this](bool on) { settings_.QualitySynchron = on ? 1 : 0; });
    layout->addWidget(all);
    layout->addWidget(allPairs);
    layout->addWidget(quality);

    auto* clamp = new QGroupBox("Bases at 3'-End", page);
    auto* clampLayout = new QVBoxLayout(clamp);
    for (const auto& c : kClampBoxes) {
        QCheckBox* check = AddCheck(c.name, c.caption);
        connect(check, &QCheckBox::clicked, this,
                [this, c](bool on) { settings::SetClampBox(settings_, c.box, on); });
        clampLayout->addWidget(check);
    }
    layout->addWidget(clamp);

    auto* filter = new QGroupBox("Filter For Primer Repetition", page);
    auto* filterLayout = new QVBoxLayout(filter);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Load DataSet File:", filter));
    auto* load = new QPushButton("...", filter);
    load->setObjectName("DataSetButton");
    connect(load, &QPushButton::clicked, this, &OptionsWindow::ChooseDataSet);
    row->addWidget(load);
    dataSetLabel_ = new QLabel(filter);
    dataSetLabel_->setObjectName("FileNameLoad");
    row->addWidget(dataSetLabel_, 1);
    filterLayout->addLayout(row);
    QCheckBox* byName = AddCheck("SynchronCheck", "Synchronizing with Dataset by Sequence Names");
    connect(byName, &QCheckBox::clicked, this, [this](bool on) {
        // The refresh runs before the warning so the check already shows the stored state when the
        // warning appears.
        const bool loaded = settings::SetSynchron(settings_, on);
        RefreshControls();
        if (!loaded) WarnDataSetUnreadable();
    });
    filterLayout->addWidget(byName);
    layout->addWidget(filter);
    layout->addStretch();
    return page;
}

QWidget* OptionsWindow::BuildMeltingTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    const auto& general = settings::GeneralBoxes();
    for (size_t i = 4; i < general.size(); ++i) AddBox(form, general[i].name, general[i].caption);
    layout->addLayout(form);
    auto* models = new QGroupBox(page);
    auto* modelLayout = new QVBoxLayout(models);
    for (size_t code = 0; code < std::size(kModels); ++code) {
        auto* radio = new QRadioButton(Q(std::string(oligo::kModelCaptions[code])), models);
        radio->setObjectName(kModels[code]);
        radios_[kModels[code]] = radio;
        connect(radio, &QRadioButton::clicked, this, [this, code] {
            // The list index is the model code, so captions, object names and stored codes share
            // one numbering.
            settings_.conditions.NearestNeighbourModel = static_cast<uint8_t>(code);
        });
        modelLayout->addWidget(radio);
    }
    layout->addWidget(models);
    layout->addStretch();
    return page;
}

void OptionsWindow::BoxEdited(const std::string& name, const QString& text) {
    settings::EditBox(settings_, boxes_, name, text.toStdString());
    // After EditBox, every box whose text no longer matches boxes_ is rewritten, including the
    // edited one.
    RefreshBoxes();
}

void OptionsWindow::RefreshBoxes() {
    for (auto& [name, edit] : lineEdits_) {
        // operator[] yields an empty text for a name missing from boxes_.
        const QString text = Q(boxes_[name]);
        // Only boxes that differ are rewritten, so a box the user is typing in keeps its cursor.
        if (edit->text() != text) {
            QSignalBlocker block(edit);
            edit->setText(text);
        }
    }
}

void OptionsWindow::ShowSettings() {
    // Rebuilding boxes_ drops box edits that were not committed with OK.
    boxes_ = settings::BoxesFromSettings(settings_);
    RefreshControls();
}

void OptionsWindow::RefreshControls() {
    RefreshBoxes();
    auto setCheck = [this](const std::string& name, bool on) {
        QSignalBlocker block(checks_.at(name));
        checks_.at(name)->setChecked(on);
    };
    for (Side side : {Side::Left, Side::Right}) {
        for (const auto& c : kSideChecks) {
            setCheck(settings::SideCheckName(c.check, side),
                     settings::SideCheckValue(settings_, side, c.check));
        }
        const CandidateOrder chosen =
            side == Side::Left ? settings_.lSortType : settings_.rSortType;
        for (const auto& button : kSortButtons) {
            QRadioButton* radio = radios_.at(SortButtonName(side, button.order));
            QSignalBlocker block(radio);
            radio->setChecked(chosen == button.order);
        }
    }
    setCheck("SynchroCheck", settings_.SynchronicPrimer == 1);
    setCheck("Check1", settings_.ShowAllPrimers);
    setCheck("Check2", settings_.ShowAllCombinations);
    setCheck("Qsynhro", settings_.QualitySynchron == 1);
    setCheck("SynchronCheck", settings_.Synchron == 1);
    for (const auto& c : kClampBoxes) setCheck(c.name, settings_.clamp.*c.box);
    lineEdits_.at("LimitText")->setEnabled(!settings_.ShowAllPrimers);
    for (size_t code = 0; code < std::size(kModels); ++code) {
        QRadioButton* radio = radios_.at(kModels[code]);
        QSignalBlocker block(radio);
        // An auto-exclusive radio cannot be unchecked by setChecked(false). Turning exclusivity
        // off lets every button take its own state, including all of them off for a code without a
        // button.
        radio->setAutoExclusive(false);
        radio->setChecked(settings_.conditions.NearestNeighbourModel == code);
        radio->setAutoExclusive(true);
    }
    dataSetLabel_->setText(Q(settings::DataSetLabel(settings_)));
}

void OptionsWindow::Ok() {
    // DataReady turns boxes_ into settings, and RefreshBoxes then shows any text it altered.
    // SettingsApplied is emitted before the dialog closes.
    settings::DataReady(settings_, boxes_);
    RefreshBoxes();
    emit SettingsApplied();
    accept();
}

void OptionsWindow::Save() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app::PrepareSettingsSave(savePath_);
    std::string error;
    // On failure, SaveOptionsRun fills `error`, and that text is shown once the wait cursor has
    // been restored.
    bool saved = settings::SaveOptionsRun(settings_, savePath_, error);
    QApplication::restoreOverrideCursor();
    if (!saved) QMessageBox::warning(this, windowTitle(), Q(error));
}

void OptionsWindow::Default() {
    // ShowSettings rebuilds boxes_ from the restored settings, so pending box edits are discarded.
    settings::RestoreDefaults(settings_);
    ShowSettings();
}

void OptionsWindow::ChooseDataSet() {
    QString path = QFileDialog::getOpenFileName(this, "Open Text or RTF File with DNA Sequence",
                                                QString(), "(*.*) (*.*)");
    // A cancelled file dialog yields an empty path, which is still passed on. The warning comes
    // after the refresh.
    const bool loaded = settings::ChooseDataSet(settings_, path.toStdString());
    RefreshControls();
    if (!loaded) WarnDataSetUnreadable();
}

void OptionsWindow::WarnDataSetUnreadable() {
    QMessageBox::warning(this, windowTitle(),
                         tr("Cannot read the dataset file %1.").arg(Q(settings_.FileDataSet)));
}

}  // namespace amplora::gui
