/*
 * Keeps a tree of tool nodes and a stacked widget of panels in step, linked by a key stored in
 * each node's user-role data and in each panel's toolKey property. Add inserts both and keeps the
 * top-level nodes sorted by key. Selecting a node, by the user or through Show, raises the panel
 * with the same key and emits PanelShown.
 */
#include "gui/tool_panels.hpp"

#include <algorithm>

#include <QStackedWidget>
#include <QTreeWidget>
#include <QVariant>

namespace amplora::gui {
namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr const char* kKeyProperty = "toolKey";

}  // namespace

ToolPanels::ToolPanels(QTreeWidget* tree, QStackedWidget* stack, QObject* parent)
    : QObject(parent), tree_(tree), stack_(stack) {
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { OnCurrentNodeChanged(current); });
}

void ToolPanels::Add(const QString& key, const QString& text, QWidget* panel) {
    // For a key already present, the old panel leaves the stack and is deleted later, and its node
    // is deleted at once, before the new pair goes in.
    if (QWidget* old = Panel(key)) {
        stack_->removeWidget(old);
        old->deleteLater();
        delete Node(key);
    }
    panel->setProperty(kKeyProperty, key);
    stack_->addWidget(panel);
    // The splitter keeps the width it was given; the area must hold the widest panel whole.
    stack_->setMinimumWidth(std::max(stack_->minimumWidth(), panel->minimumSizeHint().width()));

    auto* node = new QTreeWidgetItem(QStringList{text});
    node->setData(0, kKeyRole, key);
    int row = 0;
    // Scans for the first node whose key is not less than the new one, comparing strings: with c1
    // and c3 present, c2 lands at row 1.
    while (row < tree_->topLevelItemCount() &&
           tree_->topLevelItem(row)->data(0, kKeyRole).toString() < key) {
        ++row;
    }
    tree_->insertTopLevelItem(row, node);
    // Only the first node added becomes current here; through currentItemChanged, that shows its
    // panel.
    if (tree_->currentItem() == nullptr) tree_->setCurrentItem(node);
}

bool ToolPanels::Show(const QString& key) {
    QTreeWidgetItem* node = Node(key);
    if (node == nullptr) return false;
    // Setting the item that is already current emits no currentItemChanged, so the panel is raised
    // directly.
    if (tree_->currentItem() == node) {
        OnCurrentNodeChanged(node);
    } else {
        tree_->setCurrentItem(node);
    }
    return true;
}

QWidget* ToolPanels::Panel(const QString& key) const {
    for (int i = 0; i < stack_->count(); ++i) {
        QWidget* panel = stack_->widget(i);
        if (panel->property(kKeyProperty).toString() == key) return panel;
    }
    return nullptr;
}

bool ToolPanels::IsEmpty() const {
    return tree_->topLevelItemCount() == 0;
}

QTreeWidgetItem* ToolPanels::Node(const QString& key) const {
    for (int row = 0; row < tree_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* node = tree_->topLevelItem(row);
        if (node->data(0, kKeyRole).toString() == key) return node;
    }
    return nullptr;
}

void ToolPanels::OnCurrentNodeChanged(QTreeWidgetItem* node) {
    // A null current item changes nothing.
    if (node == nullptr) return;
    QString key = node->data(0, kKeyRole).toString();
    // PanelShown is emitted only when a panel with the node's key exists in the stack.
    if (QWidget* panel = Panel(key)) {
        stack_->setCurrentWidget(panel);
        emit PanelShown(key);
    }
}

}  // namespace amplora::gui
