#pragma once
#include <QMainWindow>
#include <memory>

#include "base/output_file.hpp"
#include "repeats/repeat_database.hpp"
#include "repeats/repeat_settings.hpp"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace amplora::gui {

class MainWindow;
class RepeatsPicture;
class ToolPanels;

// The repeat search window `Repeats` ("Repeat Search"): the tree `TreeView1` with its six
// panels (c1 "Running Repeats Search" with the overview picture and `Analysis`, c2 "Special
// Repeats Search", c3 "Alignment Options", c4 "Simple Repeats Options", c5 "Output Result
// Options", c6 "Own Repeats DataBase Scan Options"), the menus of the database, the picture
// and the orientations, and a status bar. "Analysis" runs the search off the window thread
// (progress and Cancel here and in the main window) and hands the report over; boxes are
// corrected when their editing ends or the search starts. Controls without behaviour are shown
// disabled.
class RepeatsWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit RepeatsWindow(MainWindow& window);

    // The loaded repeat database (empty until "Open File of Own DataBase").
    const repeats::RepeatDatabase& Database() const { return database_; }
    // Loads `path` as the repeat database, as "Open File of Own DataBase" does after its
    // dialog; false, after telling the user, when it cannot be read.
    bool OpenDatabase(const QString& path);
    // "Remove DataBase".
    void RemoveDatabase();
    // "Save Picture as.." after its dialog.
    base::WriteResult SavePicture(const QString& path);
    // "Analysis".
    void Analysis();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildMenus();
    QWidget* BuildRunningPanel();
    QWidget* BuildSpecialPanel();
    QWidget* BuildAlignmentPanel();
    QWidget* BuildSimplePanel();
    QWidget* BuildOutputPanel();
    QWidget* BuildDatabasePanel();
    QCheckBox* Box(QWidget* parent, const char* name, const QString& caption, bool checked);
    QCheckBox* Unused(QWidget* parent, const char* name, const QString& caption);
    void ToggleWith(QAction* menu, QCheckBox* box);

    // The boxes read leniently into settings, and corrected settings written back.
    repeats::RepeatSettings ReadBoxes() const;
    void WriteBoxes(const repeats::RepeatSettings& settings);
    // Follows the preferences' "Repeat DataBase" name: loads or removes the database when the
    // name was changed there.
    void FollowPreferences();
    void RefreshStatus();
    void ShowResult(const std::shared_ptr<struct RepeatsRun>& run);

    MainWindow& window_;
    ToolPanels* panels_ = nullptr;
    RepeatsPicture* picture_ = nullptr;
    QLineEdit* inKmer_ = nullptr;
    QLineEdit* bp_ = nullptr;
    QLineEdit* filterLength_ = nullptr;
    QLineEdit* gap_ = nullptr;
    QLineEdit* similar_ = nullptr;
    QLineEdit* width_ = nullptr;
    QCheckBox* direct_ = nullptr;
    QCheckBox* antiSense_ = nullptr;
    QCheckBox* antiReverse_ = nullptr;
    QCheckBox* reverse_ = nullptr;
    QCheckBox* simple_ = nullptr;
    QCheckBox* nearMatch_ = nullptr;
    QCheckBox* freeSequence_ = nullptr;
    QCheckBox* repeatsCheck_ = nullptr;
    QCheckBox* oneBase_ = nullptr;
    QCheckBox* twoBase_ = nullptr;
    QCheckBox* threeBase_ = nullptr;
    QCheckBox* fourBase_ = nullptr;
    QCheckBox* advance_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* listStatus_ = nullptr;
    QLabel* databaseStatus_ = nullptr;
    repeats::RepeatDatabase database_;
};

// Adds "&Repeats" (`mnuRepeats`, toolbar button 20 through the command map) to the Search menu:
// it opens the window, created on first use and kept.
void AddRepeatsWindow(MainWindow& window);

}  // namespace amplora::gui
