#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace amplora::gui {

class MainWindow;

// The window `SQL` of the two name filters of the Database menu: the search words (`SqlText`)
// with their `Separator` and "Or"/"And", the repeat boxes "Look to exactly name" and "Look to
// exactly sequence", "Remove from list", and "Search", "Close", "Clean". Each menu command
// arranges it for its filter; "Search" writes the report to the viewer and, with removal,
// rebuilds the sequence box (one edit: one Undo brings the old text back).
class SqlWindow : public QDialog {
    Q_OBJECT
  public:
    explicit SqlWindow(MainWindow& window);

    // "Names Accessions Filter": the words, the repeat boxes unticked and disabled.
    void ArrangeNamesFilter();
    // "Repeat Accessions Filter": the repeat boxes, the words hidden and "Or" fixed.
    void ArrangeRepeatFilter();

  private:
    void Search();
    void Clean();

    MainWindow& window_;
    QLabel* sqlLabel_;
    QLineEdit* sqlText_;
    QLineEdit* separator_;
    QRadioButton* orOption_;
    QRadioButton* andOption_;
    QCheckBox* nameExactly_;
    QCheckBox* seqExactly_;
    QCheckBox* removeItem_;
};

}  // namespace amplora::gui
