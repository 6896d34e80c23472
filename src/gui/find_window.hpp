#pragma once
#include <QDialog>

#include "app/find_replace.hpp"

class QAction;
class QLineEdit;
class QPushButton;

namespace amplora::gui {

class MainWindow;

// The find window `frmFind` ("Find") of "Find..." and "Replace...": searches the sequence box
// without regard to case ("Find Next"), replaces the match it found ("Replace", two clicks)
// or every match at once ("Replace All", one edit of the box). Its state lives as long as the
// window, so a search goes on where the last one stopped.
class FindWindow : public QDialog {
    Q_OBJECT
  public:
    explicit FindWindow(MainWindow& window);

    // The find and replace state behind the window.
    const app::FindReplace& State() const { return state_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void EnableButtons();
    void FindNext();
    void Replace();
    void ReplaceAll();
    // Shows `step` in the box; `title` is the title of the "Searching finished." message.
    void Show(const app::FindStep& step, const std::string& box, const QString& title);

    MainWindow& window_;
    app::FindReplace state_;
    QLineEdit* findText_;
    QLineEdit* replaceText_;
    QPushButton* findNext_;
    QPushButton* replace_;
    QPushButton* replaceAll_;
    QAction* busyLock_;
};

}  // namespace amplora::gui
