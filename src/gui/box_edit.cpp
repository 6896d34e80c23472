/*
 * Reads and edits the sequence box through Qt text cursors. BoxText gives the workspace's CR LF
 * view of the box. ReplaceInBox wraps its change in one edit block, so one Undo reverts it, and
 * each edit ends by selecting through SelectInBox.
 */
#include "gui/box_edit.hpp"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "base/line_ends.hpp"

namespace amplora::gui {

std::string BoxText(const QPlainTextEdit& box) {
    return base::ToCrLf(box.toPlainText().toStdString());
}

void ReplaceInBox(QPlainTextEdit& box, int from, int to, const QString& text) {
    QTextCursor cursor(box.document());
    cursor.beginEditBlock();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    cursor.endEditBlock();
    SelectInBox(box, from, from + static_cast<int>(text.size()));
}

void ReplaceBoxText(QPlainTextEdit& box, const std::string& text) {
    // Both sides are put into CR LF form, so a text that differs only in its line ends counts as
    // equal and makes no edit.
    if (BoxText(box) == base::ToCrLf(text)) return;
    // characterCount includes the document's closing paragraph separator, so one less is the last
    // position a cursor can select.
    const int end = box.document()->characterCount() - 1;
    ReplaceInBox(box, 0, end, QString::fromStdString(base::ToOutputLineEnds(text, false)));
    SelectInBox(box, 0, 0);
}

void SelectInBox(QPlainTextEdit& box, int from, int to) {
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    box.ensureCursorVisible();
}

}  // namespace amplora::gui
