#pragma once
#include <QWidget>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace amplora::gui {

class MainWindow;

// The "Restriction" panel (c6): a typed site `EnzymeInput`, the length filter `MinCheck` with
// `EnzymeLengthList` ("4".."8"), the end-type boxes `Over5Check`, `Over3Check` and
// `BluntCheck`, `AllEnzymesCheck`, beside them the enzymes of the table in a checkable list
// (`EnzymeList`) narrowed by the names typed in `EnzymeFilter`, then `NotCutCheck`,
// `OneCutCheck`, `oLinear` / `oCircular`, and "Run" (`RunEnzymes`), which maps the sites of
// the loaded sequences off the window thread and opens the map. The ticked enzymes are
// mapped together with those the boxes choose. Why a typed site was not used shows in
// `EnzymeNote`.
class RestrictionPanel : public QWidget {
    Q_OBJECT
  public:
    explicit RestrictionPanel(MainWindow& window);

  private:
    QWidget* BuildSelection();
    QLayout* BuildEnzymeList(QWidget* parent);
    // Shows only the enzymes whose names hold `text`, case ignored.
    void FilterEnzymes(const QString& text);
    std::vector<std::string> TickedEnzymes() const;
    QCheckBox* AddCheck(QWidget* parent, const char* name, const QString& caption);
    // Ticking "All type II restriction enzymes" unticks and disables the length filter and
    // resets the end-type boxes; unticking it enables the length filter again.
    void AllEnzymesChanged(bool all);
    void Run();

    MainWindow& window_;
    QLineEdit* input_ = nullptr;
    QLabel* note_ = nullptr;
    QCheckBox* minCheck_ = nullptr;
    QComboBox* lengthList_ = nullptr;
    QCheckBox* over5_ = nullptr;
    QCheckBox* over3_ = nullptr;
    QCheckBox* blunt_ = nullptr;
    QCheckBox* all_ = nullptr;
    QListWidget* enzymeList_ = nullptr;
    QCheckBox* notCut_ = nullptr;
    QCheckBox* oneCut_ = nullptr;
    QRadioButton* circular_ = nullptr;
};

}  // namespace amplora::gui
