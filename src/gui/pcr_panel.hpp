#pragma once
#include <QWidget>

#include "design/design_primers.hpp"
#include "design/multiplex.hpp"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace amplora::gui {

class MainWindow;
class PcrPicture;

// The "Running PCR" panel (c1): the mode buttons `nPCR` "Standard PCR", `iPCR` "Inverted PCR",
// `mPCR` "Multiplex PCR" and `GrPrimers` "Group-Specific PCR"; standard and inverted PCR show
// their picture, multiplex and group-specific PCR their boxes (`PrimerDimerCheck`,
// `TableCheck`, `ReportPairs`, `ReportCompatible`, `mPCRsizeControl`, `mPCRfilter`,
// `GrSimText`); "Run" (`Analysis`) designs the primers (PcrRun).
class PcrPanelView : public QWidget {
    Q_OBJECT
  public:
    explicit PcrPanelView(MainWindow& window);

    // Selects a mode as its button does: shows the mode's controls and, for multiplex and
    // group-specific PCR, puts the mode's starting values into the two boxes.
    void SelectMode(design::PanelMode mode);
    design::PanelMode Mode() const;
    // The panel as the design reads it.
    design::PcrPanel Values() const;
    // Writes the box values a run corrected back into the boxes.
    void ShowValues(const design::PcrPanel& values);
    // The multiplex report choices of the panel (report parts and size control).
    design::MultiplexOptions MultiplexChoices() const;

  private:
    QWidget* BuildModeButtons();
    QWidget* BuildOptions();
    QCheckBox* AddCheck(QVBoxLayout* layout, const char* name, const QString& caption);
    void ShowModeControls();

    MainWindow& window_;
    QButtonGroup* modes_ = nullptr;
    PcrPicture* picture_ = nullptr;
    QWidget* options_ = nullptr;
    QCheckBox* primerDimer_ = nullptr;
    QCheckBox* table_ = nullptr;
    QCheckBox* reportPairs_ = nullptr;
    QCheckBox* reportCompatible_ = nullptr;
    QCheckBox* sizeControl_ = nullptr;
    QLabel* filterLabel_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* grSimLabel_ = nullptr;
    QLineEdit* grSim_ = nullptr;
};

// Adds the "Running PCR" panel under c1 and the PCR menu's design commands "PCR Primers
// Design", "Inverted PCR Primers Design" and "Multiplex PCR Primers Design", which select
// their mode and show the panel. "Clear Sequence" selects "Standard PCR".
void AddPcrPanel(MainWindow& window);

}  // namespace amplora::gui
