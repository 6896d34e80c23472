#pragma once
#include <QWidget>

class QLineEdit;

namespace amplora::gui {

class MainWindow;

// The "Reverse in silico PCR" panel (c8): the boxes `ReverseLen`, `ReverseSim`, `ReverseMis`
// and `ReverseProduct`, and `RunReversePCR`, which corrects the boxes, scans the loaded
// sequences off the window thread and opens the report.
class ReversePcrPanel : public QWidget {
    Q_OBJECT
  public:
    explicit ReversePcrPanel(MainWindow& window);

  private:
    void Run();

    MainWindow& window_;
    QLineEdit* length_ = nullptr;
    QLineEdit* similarity_ = nullptr;
    QLineEdit* mismatches_ = nullptr;
    QLineEdit* product_ = nullptr;
};

}  // namespace amplora::gui
