/*
 * Checks the options dialog against a Settings object that it edits in place. Each test loads
 * fresh settings with DataLoad, builds a window over them, and types into boxes found by object
 * name. It then checks both the Settings fields and the boxes, before and after OK or Default.
 * Some rules apply while typing, such as the maximal length that is mirrored to both sides.
 * Others, such as the concentration limits, apply only when OK is pressed.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui/options_window.hpp"
#include "settings/settings.hpp"

using amplora::gui::OptionsWindow;
using amplora::settings::DataLoad;
using amplora::settings::Settings;

class OptionsWindowTest : public QObject {
    Q_OBJECT
  private:
    // qFatal stops the whole test run, so a renamed box fails loudly instead of dereferencing
    // null.
    static QLineEdit* Box(OptionsWindow& window, const char* name) {
        auto* box = window.findChild<QLineEdit*>(name);
        if (!box) qFatal("no box %s", name);
        return box;
    }
    // selectAll first, so the typed text replaces the box contents instead of being added to them.
    static void Type(OptionsWindow& window, const char* name, const QString& text) {
        QLineEdit* box = Box(window, name);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static void PressOk(OptionsWindow& window) {
        QTest::mouseClick(window.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    }

  private slots:
    // A typed 25 is kept, while a typed 5 leaves 30 on both sides.
    void maximalLengthFollowsOnBothSides_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::newRow("25") << "25" << 25;
        QTest::newRow("5") << "5" << 30;
    }

    // The settings change while typing, before OK. After OK, the left box shows the same value as
    // the right one.
    void maximalLengthFollowsOnBothSides() {
        QFETCH(QString, typed);
        QFETCH(int, expected);
        Settings settings = DataLoad();
        OptionsWindow window(settings);
        Type(window, "RmaxLenText", typed);
        QCOMPARE(settings.rmaxprimerlen, expected);
        QCOMPARE(settings.lmaxprimerlen, expected);
        PressOk(window);
        QCOMPARE(Box(window, "LmaxLenText")->text(), QString::number(expected));
    }

    // Synchronisation starts on, so the right box copies the left one. Clicking the check box sets
    // SynchronicPrimer to 0, and after that each side keeps its own value.
    void twinBoxFollowsWhileSynchronised() {
        Settings settings = DataLoad();
        OptionsWindow window(settings);
        Type(window, "LminTmText", "58");
        QCOMPARE(Box(window, "RminTmText")->text(), QString("58"));
        QTest::mouseClick(window.findChild<QCheckBox*>("SynchroCheck"), Qt::LeftButton);
        QCOMPARE(settings.SynchronicPrimer, 0);
        Type(window, "LminTmText", "60");
        QCOMPARE(Box(window, "RminTmText")->text(), QString("58"));
        PressOk(window);
        QCOMPARE(settings.lminTm, 60.0f);
        QCOMPARE(settings.rminTm, 58.0f);
    }

    // A primer value of 5000 comes back as 200 in the box and is stored as 200e-8. KCl is a
    // floating value, so it is compared within a tolerance. OK also hides the window.
    void okAppliesTheConcentrationRules() {
        Settings settings = DataLoad();
        OptionsWindow window(settings);
        Type(window, "PrimerText", "5000");
        Type(window, "KClText", "0.05");
        Type(window, "NH4Text", "0.01");
        PressOk(window);
        QCOMPARE(Box(window, "PrimerText")->text(), QString("200"));
        QCOMPARE(settings.conditions.PrimerConcentration, 200e-8);
        QVERIFY(qAbs(settings.conditions.KClConcentration - 0.07) < 1e-7);
        QVERIFY(!window.isVisible());
    }

    // OK stores 90 first, so the test can show that Default writes 70 back to both the settings
    // and the box.
    void defaultRestoresTheDefaults() {
        Settings settings = DataLoad();
        OptionsWindow window(settings);
        Type(window, "LQualityText", "90");
        PressOk(window);
        QCOMPARE(settings.lminQuality, 90);
        QTest::mouseClick(window.findChild<QPushButton*>("DefaultButton"), Qt::LeftButton);
        QCOMPARE(settings.lminQuality, 70);
        QCOMPARE(Box(window, "LQualityText")->text(), QString("70"));
    }
};

QTEST_MAIN(OptionsWindowTest)
#include "options_window_test.moc"
