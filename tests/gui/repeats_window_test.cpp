// The "Repeat Search" window: its tree shows one panel at a time, boxes are corrected when
// their editing ends, a search on the example draws the overview, and the picture and the
// database menus work.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "gui/repeats_picture.hpp"
#include "gui/repeats_window.hpp"
#include "gui/window_fixture.hpp"

using amplora::gui::RepeatsPicture;
using amplora::gui::RepeatsWindow;

// Fixture for the repeat search window. It opens the main window with an empty box, starts the
// window from its menu, and points panel_ at it so that Child searches inside it.
class RepeatsWindowTest : public QObject, amplora::gui::testing::WindowFixture {
    Q_OBJECT

  private:
    RepeatsWindow* repeats_ = nullptr;

  private slots:
    // The fixture is told where to search only after the window exists, because panel_ is set to
    // it.
    void init() {
        OpenWindow({}, false);
        window_->findChild<QAction*>("mnuRepeats")->trigger();
        repeats_ = window_->findChild<RepeatsWindow*>("Repeats");
        panel_ = repeats_;
        QVERIFY(repeats_ != nullptr && repeats_->isVisible());
        QCOMPARE(repeats_->windowTitle(), QString("Repeat Search"));
    }
    void cleanup() { CloseWindow(); }

    // Selecting each of the six top-level nodes in turn shows exactly the panel named
    // "RepeatsPanel_" plus that node's key.
    void EachNodeShowsOnlyItsPanel() {
        auto* tree = Child<QTreeWidget>("TreeView1");
        QCOMPARE(tree->topLevelItemCount(), 6);
        const char* keys[] = {"c1", "c2", "c3", "c4", "c5", "c6"};
        for (int shown = 0; shown < 6; ++shown) {
            tree->setCurrentItem(tree->topLevelItem(shown));
            for (int other = 0; other < 6; ++other) {
                auto* panel = Child<QWidget>((std::string("RepeatsPanel_") + keys[other]).c_str());
                QVERIFY(panel != nullptr);
                QCOMPARE(panel->isVisible(), shown == other);
            }
        }
        QCOMPARE(tree->topLevelItem(5)->text(0), QString("Own Repeats DataBase Scan Options"));
    }

    // The Simple caption follows the AdvanceRepeat check box both ways.
    void AdvanceRepeatSwitchesTheSimpleCaption() {
        auto* simple = Child<QCheckBox>("Simple");
        QCOMPARE(simple->text(), QString("Advanced Simple Repeat Search"));
        Child<QCheckBox>("AdvanceRepeat")->setChecked(false);
        QCOMPARE(simple->text(), QString("Simple Repeat Search"));
        Child<QCheckBox>("AdvanceRepeat")->setChecked(true);
        QCOMPARE(simple->text(), QString("Advanced Simple Repeat Search"));
    }

    // While typing, a partial "9" is left alone. Correction happens only on Return: 90 is kept,
    // while 3 becomes 80.
    void SimilarityIsCorrectedWhenEditingEnds() {
        auto* tree = Child<QTreeWidget>("TreeView1");
        tree->setCurrentItem(tree->topLevelItem(2));
        auto* similar = Child<QLineEdit>("Simylar");
        similar->setFocus();
        similar->selectAll();
        QTest::keyClicks(similar, "9");
        QCOMPARE(similar->text(), QString("9"));
        QTest::keyClicks(similar, "0");
        QTest::keyClick(similar, Qt::Key_Return);
        QCOMPARE(similar->text(), QString("90"));
        similar->selectAll();
        QTest::keyClicks(similar, "3");
        QTest::keyClick(similar, Qt::Key_Return);
        QCOMPARE(similar->text(), QString("80"));
    }

    // The menu item and the Reverse check box mirror each other in both directions.
    void MenuTogglesFollowTheBoxes() {
        QAction* menu = repeats_->findChild<QAction*>("mnuDirectReverse");
        QVERIFY(!menu->isChecked());
        menu->trigger();
        QVERIFY(Child<QCheckBox>("Reverse")->isChecked());
        Child<QCheckBox>("Reverse")->setChecked(false);
        QVERIFY(!menu->isChecked());
    }

    // The run corrects the similarity box from 3 to 80. The last ruler label is one past the 1416
    // letters. SavePicture picks the format from the extension, even an upper-case one, so the BMP
    // file starts with "BM".
    void SearchOnTheExampleDrawsAndSavesThePicture() {
        window_->findChild<QAction*>("mnuFileExample")->trigger();
        window_->InterpretNow();
        Child<QLineEdit>("Simylar")->setText("3");
        QVERIFY(Click("Analysis", 60000));
        QCOMPARE(Child<QLineEdit>("Simylar")->text(), QString("80"));
        auto* viewer = Viewer();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->Text().contains("Minimal Local Similarity (%)= 75 "));
        const auto& picture = Child<RepeatsPicture>("Picture1")->Picture();
        // The ruler of the example's 1416 letters.
        QCOMPARE(picture.Texts().back().text, std::string("1417"));
        const QString png = dir_->filePath("overview.png");
        QVERIFY(repeats_->SavePicture(png));
        QImage loaded(png);
        QVERIFY(!loaded.isNull());
        QCOMPARE(loaded.width(), 1000);
        const QString bmp = dir_->filePath("overview.BMP");
        QVERIFY(repeats_->SavePicture(bmp));
        QFile file(bmp);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(2), QByteArray("BM"));
    }

    // A CR LF file loads, then enables and checks RepeatsCheck and stores its path. A missing file
    // returns false and keeps the loaded text and the stored path. RemoveDatabase disables the
    // check box and empties the path.
    void UnreadableDatabaseKeepsTheLoadedOne() {
        const QString path = dir_->filePath("db.fa");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(">Alu\r\nACGT\r\n");
        file.close();
        QVERIFY(repeats_->OpenDatabase(path));
        QVERIFY(Child<QCheckBox>("RepeatsCheck")->isEnabled());
        QVERIFY(Child<QCheckBox>("RepeatsCheck")->isChecked());
        QCOMPARE(window_->Settings().preferences.RepeatDataBase, path.toStdString());
        QVERIFY(!repeats_->OpenDatabase(dir_->filePath("missing.fa")));
        QCOMPARE(repeats_->Database().text, std::string(" >alu <= acgt"));
        QCOMPARE(window_->Settings().preferences.RepeatDataBase, path.toStdString());
        repeats_->RemoveDatabase();
        QVERIFY(!Child<QCheckBox>("RepeatsCheck")->isEnabled());
        QVERIFY(window_->Settings().preferences.RepeatDataBase.empty());
    }
};

QTEST_MAIN(RepeatsWindowTest)
#include "repeats_window_test.moc"
