// The settings windows opened from the main window: the options window's OK changes the
// option tags that "/?" inserts into the sequence box; the toolbar button follows the menu.
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "gui/main_window.hpp"
#include "gui/options_window.hpp"
#include "gui/preferences_window.hpp"

using amplora::gui::MainWindow;
using amplora::gui::OptionsWindow;
using amplora::gui::PreferencesWindow;

// Each test builds its own MainWindow on the stack, which is destroyed when the slot returns.
class SettingsMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void OptionsOkChangesTheTagsOfTheBox() {
        MainWindow window;
        window.show();
        // The tags must start non-empty so that the inequality after OK proves a change.
        const std::string before = window.Workspace().comline;
        QVERIFY(!before.empty());

        // The toolbar action has to open the same OptionsWindow that the menu opens.
        window.findChild<QAction*>("ToolButton24")->trigger();
        auto* options = window.findChild<OptionsWindow*>();
        QVERIFY(options->isVisible());
        QLineEdit* box = options->findChild<QLineEdit*>("LmaxLenText");
        // Selecting all first makes the typed "25" replace the field instead of appending to it.
        box->selectAll();
        QTest::keyClicks(box, "25");
        QTest::mouseClick(options->findChild<QPushButton*>("OKButton"), Qt::LeftButton);

        const std::string after = window.Workspace().comline;
        QVERIFY(after != before);
        // OK stores the new tags in both the workspace and the settings.
        QCOMPARE(after, window.Settings().comline);
        auto* dna = window.findChild<QPlainTextEdit*>("DNA");
        // Typing "/?" in the box is replaced there by the current tags.
        QTest::keyClicks(dna, ">s /?");
        QCOMPARE(dna->toPlainText(), QString::fromStdString(">s " + after));
    }

    void PreferencesOpenFromTheFileMenu() {
        MainWindow window;
        window.findChild<QAction*>("mnuPreferences")->trigger();
        QVERIFY(window.findChild<PreferencesWindow*>()->isVisible());
    }
};

QTEST_MAIN(SettingsMenuTest)
#include "settings_menu_test.moc"
