#pragma once
#include <QString>
#include <functional>

#include "app/workspace.hpp"

class QWidget;

namespace amplora::gui {

// Runs `change` on `workspace` with the wait pointer shown. When memory runs out, the
// workspace is put back as it was (a copy is kept for that while `change` runs) and a dialog
// over `parent` says "Not enough memory to <step>."; the result is then false.
bool ChangeWorkspace(QWidget* parent, app::Workspace& workspace, const QString& step,
                     const std::function<void()>& change);

}  // namespace amplora::gui
