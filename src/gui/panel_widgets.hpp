#pragma once
#include <QString>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace amplora::gui {

// A short number box named `name` holding `text`.
QLineEdit* NumberBox(QWidget* parent, const char* name, const QString& text);

// Adds a short number box named `name` with `text` beside the caption `caption`, shown whole
// on one line (the panel area widens to hold its widest panel). Returns the box.
QLineEdit* AddNumberBox(QFormLayout* form, const char* name, const QString& caption,
                        const QString& text);

// An output label named `name`: selectable text, empty at first.
QLabel* OutputLabel(QWidget* parent, const char* name);

// A check box named `name` with `caption`, ticked or not.
QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption, bool checked);

// The whole number a panel box holds, read as the program reads every number box.
int ParseBox(const QLineEdit* box);

}  // namespace amplora::gui
