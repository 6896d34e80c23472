#pragma once
#include <QDialog>
#include <filesystem>
#include <map>
#include <string>

#include "settings/settings.hpp"
#include "settings/settings_model.hpp"

class QCheckBox;
class QFormLayout;
class QPushButton;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace amplora::gui {

// "PCR Primers Design Options" (frmOptions): a view over a Settings record with four tabs
// (left primers, right primers, general options, melting temperature). Typing applies the
// boxes' change rules at once; OK applies the limits and the concentrations and hides the
// window; Save writes the settings file; Default restores the defaults; Cancel hides.
class OptionsWindow : public QDialog {
    Q_OBJECT
  public:
    // Shows and edits `settings`, which must outlive the window.
    OptionsWindow(settings::Settings& settings, QWidget* parent = nullptr);

    // Where Save writes the settings file (empty: Save is disabled).
    void SetSavePath(const std::filesystem::path& path);

    // Shows the record's current values in every control (typed, not yet applied values are
    // dropped).
    void ShowSettings();

  signals:
    // OK took over the settings (the reaction conditions and `comline` changed).
    void SettingsApplied();

  private:
    QWidget* BuildSideTab(settings::Side side);
    QWidget* BuildGeneralTab();
    QWidget* BuildMeltingTab();
    QLineEdit* AddBox(QFormLayout* form, const std::string& name, const QString& caption);
    QCheckBox* AddCheck(const QString& name, const QString& caption);
    void BoxEdited(const std::string& name, const QString& text);
    void RefreshBoxes();
    void RefreshControls();
    void Ok();
    void Save();
    void Default();
    void ChooseDataSet();
    // Says that the dataset file cannot be read (the dataset stays empty).
    void WarnDataSetUnreadable();

    settings::Settings& settings_;
    settings::BoxTexts boxes_;
    std::filesystem::path savePath_;
    QTabWidget* tabs_ = nullptr;
    std::map<std::string, QLineEdit*> lineEdits_;
    std::map<std::string, QCheckBox*> checks_;
    std::map<std::string, QRadioButton*> radios_;
    QLabel* dataSetLabel_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};

}  // namespace amplora::gui
