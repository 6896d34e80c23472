#pragma once
#include <QDialog>
#include <filesystem>
#include <string>

#include "settings/settings.hpp"

class QCheckBox;
class QPushButton;
class QVBoxLayout;
class QLineEdit;

namespace amplora::gui {

// "Rreferences" (Rreference): the result text and XML file locations, the repeat database
// file and the three report switches of a Settings record's preferences. Edits apply at once;
// Cancel empties the repeat database and restores the two output paths shown when the window
// opened; Save writes the settings file; Default picks a writable result file.
class PreferencesWindow : public QDialog {
    Q_OBJECT
  public:
    // Shows and edits `settings.preferences`; `settings` must outlive the window.
    PreferencesWindow(settings::Settings& settings, QWidget* parent = nullptr);

    // Where Save writes the settings file (empty: Save is disabled).
    void SetSavePath(const std::filesystem::path& path);

    // Shows the current paths and switches and remembers the two output paths for Cancel.
    void ShowPreferences();

  private:
    QLineEdit* AddPathRow(QVBoxLayout* layout, const char* name, const char* button,
                          std::string settings::Preferences::*path);
    QCheckBox* AddSwitch(QVBoxLayout* layout, const char* name, const char* caption,
                         bool report::ReportOptions::*flag);
    void Cancel();
    void Save();
    void Default();

    settings::Settings& settings_;
    std::filesystem::path savePath_;
    std::string rememberedText_;
    std::string rememberedXml_;
    QLineEdit* fileText_ = nullptr;
    QLineEdit* xmlOutput_ = nullptr;
    QLineEdit* repeatText_ = nullptr;
    QCheckBox* showInfo_ = nullptr;
    QCheckBox* showLength_ = nullptr;
    QCheckBox* showParametr_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};

}  // namespace amplora::gui
