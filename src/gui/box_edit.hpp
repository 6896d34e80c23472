#pragma once
#include <QString>
#include <string>

class QPlainTextEdit;

namespace amplora::gui {

// The text of the sequence box as the workspace reads it: UTF-8 with CR LF line ends.
std::string BoxText(const QPlainTextEdit& box);

// Replaces the characters between the widget positions `from` and `to` of the sequence box by
// `text` as one edit of the box (one Undo brings them back; the edit is interpreted as typing
// is) and selects the new text.
void ReplaceInBox(QPlainTextEdit& box, int from, int to, const QString& text);

// Replaces the whole text of the sequence box as one edit (`text` with CR LF or LF line ends);
// no edit when the box holds that text already.
void ReplaceBoxText(QPlainTextEdit& box, const std::string& text);

// Selects the characters between the widget positions `from` and `to` and scrolls them into
// view.
void SelectInBox(QPlainTextEdit& box, int from, int to);

}  // namespace amplora::gui
