/*
 * Builds the name-filter dialog and turns its controls into an app::NameFilterRequest.
 * ArrangeNamesFilter and ArrangeRepeatFilter switch which controls are usable. Search reads the
 * controls, including whether SqlText is enabled, so the last arrangement decides which filter
 * runs. Search runs the filter on a copy of the table through the window's task runner. It then
 * shows the report and, when removal was ticked, hands the remaining records to the workspace and
 * rebuilds the sequence box.
 */
#include "gui/sql_window.hpp"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "app/name_filters.hpp"
#include "gui/box_edit.hpp"
#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/report_viewer.hpp"

namespace amplora::gui {
namespace {

// Sets the object name and returns the same pointer, so a widget can be created and named in one
// expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

}  // namespace

SqlWindow::SqlWindow(MainWindow& window) : QDialog(&window), window_(window) {
    setObjectName("SQL");
    setWindowTitle("Searching String in Sequence Names");
    sqlLabel_ = new QLabel("Input searching string in sequence names:", this);
    sqlText_ = Named(new QLineEdit(this), "SqlText");
    sqlLabel_->setBuddy(sqlText_);
    auto* separatorLabel = new QLabel("Separator:", this);
    separator_ = Named(new QLineEdit(" ", this), "Separator");
    separator_->setMaximumWidth(80);
    separatorLabel->setBuddy(separator_);
    orOption_ = Named(new QRadioButton("Or", this), "OrOption");
    andOption_ = Named(new QRadioButton("And", this), "ANDOption");
    // Or is the starting choice; both radio buttons have this dialog as parent, so Qt makes them
    // mutually exclusive.
    orOption_->setChecked(true);
    nameExactly_ = Named(new QCheckBox("Look to exactly name", this), "NameExactly");
    seqExactly_ = Named(new QCheckBox("Look to exactly sequence", this), "SeqExactly");
    removeItem_ = Named(new QCheckBox("Remove from list", this), "RemoveItem");
    auto* search = Named(new QPushButton("Search", this), "Command1");
    auto* close = Named(new QPushButton("Close", this), "Command2");
    auto* clean = Named(new QPushButton("Clean", this), "Command3");
    // Search is the default button, so Enter in a field runs it.
    search->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sqlLabel_);
    layout->addWidget(sqlText_);
    auto* words = new QHBoxLayout;
    words->addWidget(separatorLabel);
    words->addWidget(separator_);
    words->addSpacing(12);
    words->addWidget(orOption_);
    words->addWidget(andOption_);
    words->addStretch();
    layout->addLayout(words);
    layout->addWidget(nameExactly_);
    layout->addWidget(seqExactly_);
    layout->addWidget(removeItem_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {search, clean, close}) buttons->addWidget(button);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    // Disabled, with the commands that change the box, while an analysis runs.
    auto* busyLock = new QAction(this);
    // The hidden action stands in for the button: the window enables and disables it along with
    // its other locked commands, and enabledChanged copies that state onto Search.
    window.LockWhileBusy(busyLock);
    connect(busyLock, &QAction::enabledChanged, search, &QPushButton::setEnabled);
    connect(search, &QPushButton::clicked, this, &SqlWindow::Search);
    // Close only hides the dialog, so its fields and arrangement remain for the next time it is
    // shown.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    connect(clean, &QPushButton::clicked, this, &SqlWindow::Clean);
}

void SqlWindow::ArrangeNamesFilter() {
    setWindowTitle("Searching String in Accession Names");
    // The repeat boxes are unticked as well as disabled, so a tick left from the repeat
    // arrangement cannot reach a names search.
    for (QCheckBox* box : {nameExactly_, seqExactly_}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    for (QWidget* widget : {static_cast<QWidget*>(sqlLabel_), static_cast<QWidget*>(sqlText_)}) {
        widget->setEnabled(true);
        widget->setVisible(true);
    }
    orOption_->setEnabled(true);
    andOption_->setEnabled(true);
    separator_->setEnabled(true);
}

void SqlWindow::ArrangeRepeatFilter() {
    setWindowTitle("Repeat Accessions Filter");
    nameExactly_->setEnabled(true);
    seqExactly_->setEnabled(true);
    for (QWidget* widget : {static_cast<QWidget*>(sqlLabel_), static_cast<QWidget*>(sqlText_)}) {
        widget->setEnabled(false);
        widget->setVisible(false);
    }
    // Or is ticked before both radio buttons are disabled, so every request made in this
    // arrangement carries ANDOption false.
    orOption_->setChecked(true);
    orOption_->setEnabled(false);
    andOption_->setEnabled(false);
    // The separator only splits the words, which this filter does not use.
    separator_->setEnabled(false);
}

// Clears the words and all three ticks; the separator and the Or/And choice are kept.
void SqlWindow::Clean() {
    sqlText_->clear();
    for (QCheckBox* box : {removeItem_, nameExactly_, seqExactly_}) box->setChecked(false);
}

void SqlWindow::Search() {
    app::NameFilterRequest request;
    // SqlText is disabled only by ArrangeRepeatFilter, so this flag tells the filter which
    // arrangement is in force.
    request.SqlTextEnabled = sqlText_->isEnabled();
    request.SqlText = sqlText_->text().toStdString();
    request.Separator = separator_->text().toStdString();
    request.ANDOption = andOption_->isChecked();
    request.NameExactly = nameExactly_->isChecked();
    request.SeqExactly = seqExactly_->isChecked();
    request.RemoveItem = removeItem_->isChecked();
    // A request with nothing to do returns without a task or a report.
    if (!app::HasWork(request)) return;
    // The title is read once and used as both the task caption and the report title, so a later
    // rearrangement does not rename this run's report.
    const QString title = windowTitle();
    // The work function writes the result and the completion function reads it; both hold the
    // shared pointer, so it outlives the task.
    auto result = std::make_shared<app::NameFilterResult>();
    window_.Tasks().Start(
        title,
        [table = std::make_shared<const seq::SequenceTable>(window_.Workspace().Table()),
         type = window_.Workspace().MoleculeType(), options = window_.ReportPreferences(), request,
         result](base::Progress& progress) {
            *result = app::RunNameFilter(*table, type, request, options, progress);
        },
        [this, title, result, remove = request.RemoveItem] {
            ShowReport(title, result->Report);
            if (!remove) return;
            // The rebuilt text is moved out of the result first; the box is replaced with it only
            // when TakeRemainingRecords reports that the workspace took the remaining records.
            const std::string rebuilt = std::move(result->RebuiltBox);
            if (app::TakeRemainingRecords(window_.Workspace(), *result)) {
                ReplaceBoxText(*window_.findChild<QPlainTextEdit*>("DNA"), rebuilt);
            }
            // Runs whether or not the records were taken, once removal was requested.
            window_.InterpretNow();
        });
}

}  // namespace amplora::gui
