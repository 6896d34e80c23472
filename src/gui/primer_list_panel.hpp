#pragma once
#include <QWidget>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;

namespace amplora::gui {

class MainWindow;

// The "Primers Test" panel (c4): the loaded records are the primer list. The dimer boxes
// `SimDimerText`, `MinBaseText` and `MaxBaseText`, the combination modes `Option1`..`Option5`
// of the frame "Type of Primers Combination", the list box `List1` of primer names (its
// selection is the primer of "All primers against Selected:"; `ClearPrimerList` empties it),
// `allTmShow`, and the report switches `ExcelView` and `XMLview`, which mirror the View menu.
// "Run" (`RunPrimerList`) tests the list off the window thread and opens the report.
class PrimerListPanel : public QWidget {
    Q_OBJECT
  public:
    explicit PrimerListPanel(MainWindow& window);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* BuildModes();
    QCheckBox* MirrorSwitch(const char* name, QAction* menuSwitch);
    // Fills `List1` with the names of the loaded records; while the panel is hidden, only
    // notes that the list is out of date, so a large table is not listed after every edit.
    void TableChanged();
    void FillList();
    void Run();

    MainWindow& window_;
    QLineEdit* simDimer_ = nullptr;
    QLineEdit* minBase_ = nullptr;
    QLineEdit* maxBase_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QListWidget* list_ = nullptr;
    QCheckBox* allTm_ = nullptr;
    bool listStale_ = true;
};

}  // namespace amplora::gui
