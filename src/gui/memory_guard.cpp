/*
 * A workspace change is made undoable against memory exhaustion. A copy is taken first and is
 * moved back when `change` throws std::bad_alloc. The wait cursor is removed before any warning
 * appears.
 */
#include "gui/memory_guard.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <new>
#include <optional>

namespace amplora::gui {

bool ChangeWorkspace(QWidget* parent, app::Workspace& workspace, const QString& step,
                     const std::function<void()>& change) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool done = false;
    try {
        std::optional<app::Workspace> before(workspace);
        try {
            change();
            done = true;
        } catch (const std::bad_alloc&) {
            workspace = std::move(*before);
        }
    } catch (const std::bad_alloc&) {
        // Not even the copy could be made: nothing was changed.
    }
    QApplication::restoreOverrideCursor();
    if (!done)
        QMessageBox::warning(parent, parent->window()->windowTitle(),
                             QObject::tr("Not enough memory to %1.").arg(step));
    return done;
}

}  // namespace amplora::gui
