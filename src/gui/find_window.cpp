/*
 * Runs the Find dialog over the main window's sequence box named DNA. Edits to the text fields
 * feed the find state, and each button asks that state for a step. Show turns the step into a
 * selection, a replacement or a "finished" message, mapping box offsets to widget positions. A
 * hidden action handed to LockWhileBusy disables the buttons, and each handler also returns at
 * once while a task is running.
 */
#include "gui/find_window.hpp"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "gui/box_edit.hpp"
#include "gui/long_task.hpp"
#include "gui/main_window.hpp"

namespace amplora::gui {
namespace {

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

FindWindow::FindWindow(MainWindow& window) : QDialog(&window), window_(window) {
    setObjectName("frmFind");
    setWindowTitle("Find");
    findText_ = new QLineEdit(this);
    findText_->setObjectName("FindText");
    replaceText_ = new QLineEdit(this);
    replaceText_->setObjectName("ReplaceText");
    findNext_ = Button("Find Next", "FindNext", this);
    replace_ = Button("Replace", "cReplace", this);
    replaceAll_ = Button("Replace All", "cReplaceAll", this);
    auto* cancel = Button("Cancel", "cCancel", this);
    findNext_->setDefault(true);

    auto* fields = new QFormLayout;
    fields->addRow("Find what", findText_);
    fields->addRow("Replace with:", replaceText_);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {findNext_, replace_, replaceAll_, cancel}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    setMinimumWidth(440);
    // The buttons are disabled, with the commands that change the box, while an analysis runs.
    busyLock_ = new QAction(this);
    window.LockWhileBusy(busyLock_);
    connect(busyLock_, &QAction::enabledChanged, this, &FindWindow::EnableButtons);
    // Called once here so the buttons start from the initial find state and the lock.
    EnableButtons();

    connect(findText_, &QLineEdit::textChanged, this, [this](const QString& text) {
        state_.SetFindWhat(text.toStdString());
        EnableButtons();
    });
    connect(replaceText_, &QLineEdit::textChanged, this, [this](const QString& text) {
        state_.SetReplaceWith(text.toStdString());
        EnableButtons();
    });
    connect(findNext_, &QPushButton::clicked, this, &FindWindow::FindNext);
    connect(replace_, &QPushButton::clicked, this, &FindWindow::Replace);
    connect(replaceAll_, &QPushButton::clicked, this, &FindWindow::ReplaceAll);
    // Cancel hands focus back to the main window before closing the dialog.
    connect(cancel, &QPushButton::clicked, this, [this] {
        window_.raise();
        window_.activateWindow();
        close();
    });
}

void FindWindow::changeEvent(QEvent* event) {
    // Each time the dialog becomes active, the buttons are recomputed from the find state and the
    // lock.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) EnableButtons();
    QDialog::changeEvent(event);
}

void FindWindow::EnableButtons() {
    // The buttons are enabled only when the find state allows them and the lock action is enabled.
    const bool enabled = state_.ButtonsEnabled() && busyLock_->isEnabled();
    for (QPushButton* button : {findNext_, replace_, replaceAll_}) button->setEnabled(enabled);
}

void FindWindow::Show(const app::FindStep& step, const std::string& box, const QString& title) {
    using Kind = app::FindStep::Kind;
    QPlainTextEdit& dna = *window_.findChild<QPlainTextEdit*>("DNA");
    // Step positions count from one in the CR LF text, and widget() maps a zero-based offset. For
    // example, position 5 with length 3 selects from widget(4) to widget(7).
    const auto widget = [&box](int32_t offset) { return app::WidgetPosition(box, offset); };
    switch (step.kind) {
        case Kind::None:
            return;
        case Kind::Finished: {
            SelectInBox(dna, 0, 0);
            auto* message = new QMessageBox(QMessageBox::Information, title, "Searching finished.",
                                            QMessageBox::Ok, this);
            message->setObjectName("SearchingFinished");
            // The message opens without blocking and deletes itself when closed.
            message->setAttribute(Qt::WA_DeleteOnClose);
            message->open();
            return;
        }
        case Kind::Select:
            SelectInBox(dna, widget(step.position - 1), widget(step.position - 1 + step.length));
            break;
        case Kind::Replace:
            ReplaceInBox(dna, widget(step.position - 1), widget(step.position - 1 + step.length),
                         QString::fromStdString(step.replacement));
            break;
    }
    // Reached only after a selection or replacement; Finished and None return before this line.
    window_.raise();
}

void FindWindow::FindNext() {
    if (window_.Tasks().Running()) return;
    const std::string box = BoxText(*window_.findChild<QPlainTextEdit*>("DNA"));
    Show(state_.FindNext(box), box, "Find");
}

void FindWindow::Replace() {
    if (window_.Tasks().Running()) return;
    QPlainTextEdit& dna = *window_.findChild<QPlainTextEdit*>("DNA");
    const std::string box = BoxText(dna);
    const QTextCursor cursor = dna.textCursor();
    // The selection becomes a one-based start and a length in box text. For example, offsets 4 to
    // 7 are passed as start 5 and length 3.
    const int32_t start = app::BoxOffset(box, cursor.selectionStart());
    const int32_t end = app::BoxOffset(box, cursor.selectionEnd());
    Show(state_.Replace(box, start + 1, end - start), box, "Replace");
}

void FindWindow::ReplaceAll() {
    if (window_.Tasks().Running()) return;
    QPlainTextEdit& dna = *window_.findChild<QPlainTextEdit*>("DNA");
    app::ReplaceAllResult result = state_.ReplaceAll(BoxText(dna));
    // The box is rewritten as one edit only when something was replaced.
    if (result.count > 0) ReplaceBoxText(dna, result.text);
}

}  // namespace amplora::gui
