// Every tool panel shows its captions whole on a 1366x768 screen: no check box or button text
// cut at the panel's edge, no wrapped caption cut at its top or bottom.
#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include "gui/main_window.hpp"
#include "gui/tool_panels.hpp"

using amplora::gui::MainWindow;

class PanelFitTest : public QObject {
    Q_OBJECT

  private:
    // The captions of `panel` that are shown cut, one per line.
    static QStringList CutCaptions(QWidget* panel) {
        QStringList cut;
        for (auto* button : panel->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->width() < button->sizeHint().width()) {
                cut << button->text();
            }
        }
        for (auto* label : panel->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            if (label->height() < needed || label->width() < label->minimumSizeHint().width()) {
                cut << label->text();
            }
        }
        return cut;
    }

  private slots:
    void CaptionsAreWholeAt1366By768() {
        MainWindow window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* stack = window.findChild<QStackedWidget*>("ToolPanelArea");
        QVERIFY(stack != nullptr);
        QStringList cut;
        for (int i = 1; i <= 8; ++i) {
            const QString key = QString("c%1").arg(i);
            if (!window.Tools().Show(key)) continue;
            QTest::qWait(20);
            for (const QString& caption : CutCaptions(stack->currentWidget())) {
                cut << key + ": " + caption;
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    }
};

QTEST_MAIN(PanelFitTest)
#include "panel_fit_test.moc"
