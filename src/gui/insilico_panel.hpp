#pragma once
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace amplora::gui {

class MainWindow;

// The "in silico PCR" panel (c2): the primer list box `inSilicoText` ("Courier New" 10) with
// its status `StatusSilico`, the boxes `Text5bases` (mismatches at the 3' end) and
// `TextSimilar` (similarity), the switches `Circular` and `RFTest` ("Restrict analysis to F/R
// primer pairs"), and "Run" (`RunInSilico`), which searches the loaded sequences off the
// window thread and opens the report.
class InSilicoPanel : public QWidget {
    Q_OBJECT
  public:
    explicit InSilicoPanel(MainWindow& window);

    // Runs the analysis on the loaded sequences (nothing when none is loaded).
    void Run();
    // "&Standard Primers": puts the built-in list into the box as one edit (Undo brings the
    // old list back), sets the boxes to 2 and 80, and runs.
    void RunStandardPrimers();

  private:
    void ListEdited();

    MainWindow& window_;
    QPlainTextEdit* list_ = nullptr;
    QLabel* status_ = nullptr;
    QLineEdit* mismatches_ = nullptr;
    QLineEdit* similarity_ = nullptr;
    QCheckBox* circular_ = nullptr;
    QCheckBox* rfTest_ = nullptr;
};

// Adds the panel under c2, the PCR menu's "In silico PCR" (`mnuSilicoPCR`), which shows the
// panel and runs it, and the Search menu's "&Standard Primers" (`mnuStprimers`).
void AddInSilicoPanel(MainWindow& window);

}  // namespace amplora::gui
