/*
 * Paints a schematic of the template as two horizontal strands with two red primer arrows and a
 * caption underneath. The inverse_ flag set by SetInverse picks the layout: primers facing each
 * other from the ends, or pointing away from each other from the middle. SetInverse stores the
 * flag and schedules a repaint; the fixed vertical policy keeps the height at the hint's value.
 */
#include "gui/pcr_picture.hpp"

#include <QPainter>
#include <QPainterPath>

namespace amplora::gui {
namespace {

// Height of the widget; the caption's box also ends here.
constexpr int kHeight = 96;
constexpr int kArrowHead = 6;

// A primer drawn as an arrow from `from` to `to` (horizontal).
void DrawPrimer(QPainter& painter, QPointF from, QPointF to) {
    painter.drawLine(from, to);
    // The head's base lies behind the tip: for a primer drawn from x 20 to 80, back is -6, so the
    // head is a triangle with tip 80 and base at x 74, y plus or minus 3.
    const qreal back = to.x() > from.x() ? -kArrowHead : kArrowHead;
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to.x() + back, to.y() - kArrowHead / 2.0);
    head.lineTo(to.x() + back, to.y() + kArrowHead / 2.0);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

}  // namespace

PcrPicture::PcrPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("PcrPicture");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PcrPicture::SetInverse(bool inverse) {
    inverse_ = inverse;
    update();
}

QSize PcrPicture::sizeHint() const {
    return {240, kHeight};
}

void PcrPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal left = 12;
    const qreal right = width() - 12;
    const qreal top = 34;
    const qreal bottom = 46;
    const qreal mid = (left + right) / 2;
    // A quarter of the strand length; at width 240: left 12, right 228, mid 120, span 54, so
    // standard primers run 39 to 93 and 201 to 147, inverted ones 126 to 180 and 114 to 60.
    const qreal span = (right - left) / 4;

    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    painter.drawLine(QPointF(left, top), QPointF(right, top));
    painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));

    const QColor primerColour(200, 40, 40);
    painter.setPen(QPen(primerColour, 3));
    if (inverse_) {
        DrawPrimer(painter, QPointF(mid + 6, top - 8), QPointF(mid + 6 + span, top - 8));
        DrawPrimer(painter, QPointF(mid - 6, bottom + 8), QPointF(mid - 6 - span, bottom + 8));
    } else {
        DrawPrimer(painter, QPointF(left + span / 2, top - 8), QPointF(left + 1.5 * span, top - 8));
        DrawPrimer(painter, QPointF(right - span / 2, bottom + 8),
                   QPointF(right - 1.5 * span, bottom + 8));
    }

    painter.setPen(palette().color(QPalette::WindowText));
    const QString caption = inverse_ ? "Primers point away: the product runs round the circle"
                                     : "Primers face each other across the product";
    // The caption box starts 18 below the lower strand: y 64, height 96 - 46 - 18 = 32.
    painter.drawText(QRectF(0, bottom + 18, width(), kHeight - bottom - 18),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
}

}  // namespace amplora::gui
