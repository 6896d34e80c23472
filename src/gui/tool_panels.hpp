#pragma once
#include <QObject>
#include <QString>

class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace amplora::gui {

// The tool tree beside the sequence box and the parameter panel area it switches: each node
// has a key ("c1".."c8"), and selecting it shows that node's panel and hides the others.
// Nodes stay in key order whatever the order in which panels are added.
class ToolPanels : public QObject {
    Q_OBJECT
  public:
    ToolPanels(QTreeWidget* tree, QStackedWidget* stack, QObject* parent = nullptr);

    // Adds `panel` under the node `key` with the caption `text`; the panel area takes it over.
    // The first panel added is shown at once. A key added twice replaces its panel.
    void Add(const QString& key, const QString& text, QWidget* panel);
    // Selects the node `key` and shows its panel; false when no such node exists.
    bool Show(const QString& key);
    // The panel under `key`, or nullptr.
    QWidget* Panel(const QString& key) const;
    // True while no panel has been added.
    bool IsEmpty() const;

  signals:
    // The panel under `key` has just been shown.
    void PanelShown(const QString& key);

  private:
    QTreeWidgetItem* Node(const QString& key) const;
    void OnCurrentNodeChanged(QTreeWidgetItem* node);

    QTreeWidget* tree_;
    QStackedWidget* stack_;
};

}  // namespace amplora::gui
