/*
 * Paints the label's text cut to its contents width, and sets the whole text as its tool tip only
 * while it is cut. SetText and each resize recompute the tool tip.
 */
#include "gui/elided_label.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace amplora::gui {
namespace {

// The least width of a panel, in pixels.
constexpr int kLeastWidth = 40;

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {}

void ElidedLabel::SetText(const QString& text) {
    setText(text);
    UpdateToolTip();
}

QSize ElidedLabel::minimumSizeHint() const {
    // Only the width drops to kLeastWidth, so layouts can shrink the label; the height stays
    // QLabel's own.
    return {kLeastWidth, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), static_cast<int>(alignment()), Shown());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    UpdateToolTip();
}

QString ElidedLabel::Shown() const {
    // A negative contents width is treated as zero.
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(contentsRect().width(), 0));
}

void ElidedLabel::UpdateToolTip() {
    setToolTip(Shown() == text() ? QString() : text());
}

}  // namespace amplora::gui
