/*
 * A dialog that edits a Settings record's preferences in place: typing in a path box, choosing a
 * file and clicking a switch each write into the record at once. ShowPreferences fills every
 * control and remembers the two output paths, which Cancel restores; OK only closes, since the
 * record already holds the edits. Save writes the whole record to the path given by SetSavePath,
 * and Default recomputes the result file name.
 */
#include "gui/preferences_window.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/settings_location.hpp"
#include "gui/main_window.hpp"
#include "settings/settings_file.hpp"

namespace amplora::gui {
namespace {

// Shorthand for turning a std::string into a QString.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

PreferencesWindow::PreferencesWindow(settings::Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setObjectName("Rreference");
    setWindowTitle("Rreferences");
    // Wide enough to read a result path in full.
    setMinimumWidth(560);
    auto* tabs = new QTabWidget(this);

    auto* output = new QWidget(tabs);
    auto* outputLayout = new QVBoxLayout(output);
    // The pointer to member lets one helper serve each of the three path fields.
    fileText_ = AddPathRow(outputLayout, "FileText", "FileTextButton",
                           &settings::Preferences::OutputFileName);
    xmlOutput_ = AddPathRow(outputLayout, "XMLoutput", "XMLoutputButton",
                            &settings::Preferences::XmlFileName);
    auto* format = new QGroupBox("Output Format", output);
    auto* formatLayout = new QVBoxLayout(format);
    showInfo_ = AddSwitch(formatLayout, "ShowInfo", "Show Info", &report::ReportOptions::ShowInfo);
    showLength_ = AddSwitch(formatLayout, "ShowLength", "Show Fragment Length",
                            &report::ReportOptions::ShowLength);
    showParametr_ = AddSwitch(formatLayout, "ShowParametr", "Show Parameters",
                              &report::ReportOptions::ShowParametr);
    outputLayout->addWidget(format);
    outputLayout->addStretch();
    tabs->addTab(output, "File Output");

    auto* database = new QWidget(tabs);
    auto* databaseLayout = new QVBoxLayout(database);
    repeatText_ = AddPathRow(databaseLayout, "RepeatText", "RepeatButton",
                             &settings::Preferences::RepeatDataBase);
    databaseLayout->addStretch();
    tabs->addTab(database, "DataBase");

    auto* buttons = new QHBoxLayout;
    // The slot may be any member function connect accepts, so one helper builds all four buttons.
    auto addButton = [&](const char* name, const char* caption, auto slot) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
        return button;
    };
    // OK only accepts: the edits are already in the record.
    addButton("OKButton", "OK", &QDialog::accept)->setDefault(true);
    saveButton_ = addButton("SaveButton", "Save", &PreferencesWindow::Save);
    // Disabled until SetSavePath gives a non-empty path.
    saveButton_->setEnabled(false);
    addButton("DefaultButton", "Default", &PreferencesWindow::Default);
    addButton("CancelButton", "Cancel", &PreferencesWindow::Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    // Filled last, once every control exists.
    ShowPreferences();
}

QLineEdit* PreferencesWindow::AddPathRow(QVBoxLayout* layout, const char* name, const char* button,
                                         std::string settings::Preferences::*path) {
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    // textEdited fires on typing but not on setText, so ShowPreferences and Cancel filling the box
    // do not write back into the record.
    connect(edit, &QLineEdit::textEdited, this, [this, path](const QString& text) {
        settings_.preferences.*path = text.toStdString();
    });
    auto* browse = new QPushButton("...", this);
    browse->setObjectName(button);
    // Comparing member pointers picks the dialog: an open dialog for the repeat database, a save
    // dialog with an XML or text filter for the two outputs.
    const bool repeat = path == &settings::Preferences::RepeatDataBase;
    const bool xml = path == &settings::Preferences::XmlFileName;
    connect(browse, &QPushButton::clicked, this, [this, edit, path, repeat, xml] {
        QString chosen =
            repeat ? QFileDialog::getOpenFileName(
                         this, "Open Text File with DNA Sequence (FASTA Format)", QString())
                   : QFileDialog::getSaveFileName(this, "Save Result As ...", edit->text(),
                                                  xml ? "(*.xml) (*.*)" : "(*.txt) (*.*)");
        // A cancelled file dialog gives an empty name, leaving the record and the box as they
        // were.
        if (chosen.isEmpty()) return;
        settings_.preferences.*path = chosen.toStdString();
        edit->setText(chosen);
    });
    row->addWidget(edit, 1);
    row->addWidget(browse);
    layout->addLayout(row);
    return edit;
}

QCheckBox* PreferencesWindow::AddSwitch(QVBoxLayout* layout, const char* name, const char* caption,
                                        bool report::ReportOptions::*flag) {
    auto* check = new QCheckBox(caption, this);
    check->setObjectName(name);
    // clicked, unlike toggled, does not fire on setChecked, so only the user's clicks change the
    // report switches.
    connect(check, &QCheckBox::clicked, this,
            [this, flag](bool on) { settings_.preferences.report.*flag = on; });
    layout->addWidget(check);
    return check;
}

void PreferencesWindow::SetSavePath(const std::filesystem::path& path) {
    savePath_ = path;
    saveButton_->setEnabled(!path.empty());
}

void PreferencesWindow::ShowPreferences() {
    const settings::Preferences& p = settings_.preferences;
    // Only the two output paths are remembered; the repeat database and the switches are not.
    rememberedText_ = p.OutputFileName;
    rememberedXml_ = p.XmlFileName;
    fileText_->setText(Q(p.OutputFileName));
    xmlOutput_->setText(Q(p.XmlFileName));
    repeatText_->setText(Q(p.RepeatDataBase));
    showInfo_->setChecked(p.report.ShowInfo);
    showLength_->setChecked(p.report.ShowLength);
    showParametr_->setChecked(p.report.ShowParametr);
}

void PreferencesWindow::Cancel() {
    settings::Preferences& p = settings_.preferences;
    // Cancel empties the repeat database in both the record and its box, while the report switches
    // keep any clicks made.
    p.RepeatDataBase.clear();
    p.OutputFileName = rememberedText_;
    p.XmlFileName = rememberedXml_;
    repeatText_->clear();
    fileText_->setText(Q(p.OutputFileName));
    xmlOutput_->setText(Q(p.XmlFileName));
    reject();
}

void PreferencesWindow::Save() {
    // The wait cursor is restored before any warning, so the message box is not shown under it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app::PrepareSettingsSave(savePath_);
    std::string error;
    bool saved = settings::SaveOptionsRun(settings_, savePath_, error);
    QApplication::restoreOverrideCursor();
    // A failed save shows the error from SaveOptionsRun under the window's title.
    if (!saved) QMessageBox::warning(this, windowTitle(), Q(error));
}

void PreferencesWindow::Default() {
    settings::Preferences& p = settings_.preferences;
    // When the parent is not a MainWindow, an empty string goes to DefaultResultFile in place of
    // the work text file path.
    const auto* window = qobject_cast<const MainWindow*>(parentWidget());
    p.OutputFileName = settings::DefaultResultFile(
        p.OutputFileName, window != nullptr ? window->WorkFiles().text.string() : std::string());
    fileText_->setText(Q(p.OutputFileName));
    // The XML path is only shown again; Default does not change it.
    xmlOutput_->setText(Q(p.XmlFileName));
}

}  // namespace amplora::gui
