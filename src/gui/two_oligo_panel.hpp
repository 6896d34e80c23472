#pragma once
#include <QWidget>

class QFormLayout;
class QLabel;
class QLineEdit;

namespace amplora::gui {

class MainWindow;

// The "Primer Test" panel (c3): two oligo fields `Olig1` and `Olig2`, the dimer boxes
// `OligosSimilar`, `Oligos3End` and `OligosInternal`, and the output labels `T1`, `T2`, the
// pictogram lines `lolig1`, `Lchane`, `lolig2` and the annealing range `Ta1`. Every edit of a
// field or box, and new settings, rerun the two-oligo check with the window's reaction
// conditions;
// `CleanOligos` empties both fields.
class TwoOligoPanel : public QWidget {
    Q_OBJECT
  public:
    explicit TwoOligoPanel(MainWindow& window);

  private:
    QLineEdit* AddOligoField(QFormLayout* form, const char* name, const QString& caption);
    void Rerun();

    MainWindow& window_;
    QLineEdit* olig1_ = nullptr;
    QLineEdit* olig2_ = nullptr;
    QLineEdit* similar_ = nullptr;
    QLineEdit* end3_ = nullptr;
    QLineEdit* internal_ = nullptr;
    QLabel* t1_ = nullptr;
    QLabel* t2_ = nullptr;
    QLabel* pictogram_[3] = {};
    QLabel* ta1_ = nullptr;
};

}  // namespace amplora::gui
