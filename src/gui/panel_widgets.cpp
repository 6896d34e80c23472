/*
 * Builds the small widgets the tool panels share: fixed-width number boxes, captioned form rows,
 * selectable output labels and check boxes, each given the object name passed in. AddNumberBox
 * builds its box through NumberBox, so boxes added either way get the same width, and ParseBox
 * turns a box's text into a whole number.
 */
#include "gui/panel_widgets.hpp"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "base/lenient_numbers.hpp"
#include "seq/alphabet.hpp"

namespace amplora::gui {
namespace {

// Width in pixels of every number box, whatever its text, so the boxes of a panel line up.
constexpr int kNumberBoxWidth = 64;

}  // namespace

QLineEdit* NumberBox(QWidget* parent, const char* name, const QString& text) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setFixedWidth(kNumberBoxWidth);
    return box;
}

QLineEdit* AddNumberBox(QFormLayout* form, const char* name, const QString& caption,
                        const QString& text) {
    // The label and the box are parented to the form's widget; the buddy lets the caption's
    // shortcut move focus to the box.
    auto* parent = form->parentWidget();
    auto* label = new QLabel(caption, parent);
    QLineEdit* box = NumberBox(parent, name, text);
    label->setBuddy(box);
    form->addRow(label, box);
    return box;
}

QLabel* OutputLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption, bool checked) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

// The text goes to base::ParseInteger as a std::string, so how empty or non-numeric text is read
// is decided there.
int ParseBox(const QLineEdit* box) {
    return base::ParseInteger(box->text().toStdString());
}

}  // namespace amplora::gui
