#pragma once
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace amplora::gui {

class MainWindow;

// The "Molecular Beacon" panel (c7): `TmBeacon`, `BeconLength`, `BeconStem`, the switches
// `LoopSearch` (native beacons; it sets the stem to "cgc", unticked "cgctgc"), `BeaconRun`,
// `BeconDimer` and `BeaconCheckDuplication`, the pre-designed primer list `BeaconPrimers` with
// its status `StatusBeacon` and `BeaconListClear`, and "Run" (`RunBecon`), which corrects the
// boxes, designs off the window thread and opens the report (and the XML document when the
// View menu's XML switch is on).
class BeaconPanel : public QWidget {
    Q_OBJECT
  public:
    explicit BeaconPanel(MainWindow& window);

  private:
    QCheckBox* AddSwitch(const char* name, const QString& caption, bool on);
    void PrimersEdited();
    void Run();

    MainWindow& window_;
    QLineEdit* tm_ = nullptr;
    QLineEdit* length_ = nullptr;
    QLineEdit* stem_ = nullptr;
    QCheckBox* loopSearch_ = nullptr;
    QCheckBox* design_ = nullptr;
    QCheckBox* selfDimer_ = nullptr;
    QCheckBox* duplication_ = nullptr;
    QPlainTextEdit* primers_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace amplora::gui
