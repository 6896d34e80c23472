// The tool tree keeps its nodes in key order and shows the panel of the selected node; the
// report viewer shows and saves a report with the platform's line ends.
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "gui/report_viewer.hpp"
#include "gui/tool_panels.hpp"

using amplora::gui::ReportViewer;
using amplora::gui::ToolPanels;

class ToolPanelsTest : public QObject {
    Q_OBJECT

  private slots:
    void NodesFollowKeyOrderAndSwitchPanels() {
        QTreeWidget tree;
        QStackedWidget stack;
        ToolPanels tools(&tree, &stack);
        QVERIFY(tools.IsEmpty());
        auto* primers = new QLabel("primers");
        auto* pcr = new QLabel("pcr");
        auto* beacon = new QLabel("beacon");
        tools.Add("c4", "Primers Test", primers);
        tools.Add("c7", "Molecular Beacon", beacon);
        tools.Add("c1", "Running PCR", pcr);
        QStringList texts;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) texts << tree.topLevelItem(i)->text(0);
        QCOMPARE(texts, QStringList({"Running PCR", "Primers Test", "Molecular Beacon"}));
        // The first panel added is the one shown until another node is chosen.
        QCOMPARE(stack.currentWidget(), primers);
        QVERIFY(tools.Show("c7"));
        QCOMPARE(stack.currentWidget(), beacon);
        tree.setCurrentItem(tree.topLevelItem(0));
        QCOMPARE(stack.currentWidget(), pcr);
        QVERIFY(!tools.Show("c5"));
        QCOMPARE(tools.Panel("c4"), primers);
        QCOMPARE(tools.Panel("c5"), nullptr);
    }

    void ViewerShowsAndSavesWithLfLineEnds() {
        QTemporaryDir dir;
        ReportViewer viewer("Report", "Amplora TESTER \r\n\r\n>seq1 \r\nacgt\r\n",
                            dir.filePath("result.txt"));
        QCOMPARE(viewer.windowTitle(), QString("Report"));
        QCOMPARE(viewer.Text(), QString("Amplora TESTER \n\n>seq1 \nacgt\n"));
        QString error;
        QVERIFY(viewer.SaveTo(dir.filePath("saved.txt"), error));
        QFile saved(dir.filePath("saved.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("Amplora TESTER \n\n>seq1 \nacgt\n"));
        QVERIFY(!viewer.SaveTo(dir.filePath("missing/saved.txt"), error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(ToolPanelsTest)
#include "tool_panels_test.moc"
