#pragma once
#include <QDialog>

#include "align/search_settings.hpp"
#include "seq/sequence_table.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace amplora::gui {

class MainWindow;

// "Alignment Search" (`Dialog`): the query box `Text1` with the molecule-type list `ListDNA`
// and its legend `Label1`, the settings boxes `wSize`, `fSize`, `SecFilter`, `gSize`,
// `SimilarText`, `OutputWidth`, the orientation frame ("Oriantation": `Direct`, `AntiSense`,
// `Reverse`, `AntiReverse`), `PUPy`, `ShowSeq`, `AlignCheck`, `CapsCheck`, the buttons
// `OKButton` ("Search"), `Clean` ("Clear") and `CancelButton` ("Close"), the menu items
// `mnuOpen`, `mnuColTable` and `mnuClose`, and the status text `StatusBar1`. Every change of
// `Text1` reads the queries; "Search" aligns them with the main window's list off the window
// thread and opens the report.
class AlignmentSearchWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AlignmentSearchWindow(MainWindow& window);

  private:
    void BuildMenu();
    QWidget* BuildSettings();
    QWidget* BuildOptions();
    void Interpret();
    void MoleculeChosen();
    void SimilarityEdited();
    align::SearchSettings ReadSettings() const;
    void Search();
    void Load();
    void Collect();

    MainWindow& window_;
    QPlainTextEdit* text1_ = nullptr;
    QComboBox* listDna_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* status_ = nullptr;
    QLineEdit* wSize_ = nullptr;
    QLineEdit* fSize_ = nullptr;
    QLineEdit* secFilter_ = nullptr;
    QLineEdit* gSize_ = nullptr;
    QLineEdit* similarText_ = nullptr;
    QLineEdit* outputWidth_ = nullptr;
    QCheckBox* direct_ = nullptr;
    QCheckBox* antiSense_ = nullptr;
    QCheckBox* reverse_ = nullptr;
    QCheckBox* antiReverse_ = nullptr;
    QCheckBox* puPy_ = nullptr;
    QCheckBox* showSeq_ = nullptr;
    QCheckBox* alignCheck_ = nullptr;
    QCheckBox* capsCheck_ = nullptr;
    seq::SequenceTable queries_;
};

}  // namespace amplora::gui
