/*
 * Draws a repeats overview picture, given in drawing units, either into the widget or into an
 * image saved to a file. Paint serves both: it scales the drawing units to the target size, draws
 * the coloured lines and then the anchored texts in black. SaveOverview encodes the whole image
 * into memory first and writes the file with WriteWholeFile only after encoding succeeded, so a
 * failed encoding leaves the file untouched.
 */
#include "gui/repeats_picture.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace amplora::gui {
namespace {

// The pixel size of the saved picture: one pixel per 12 drawing units.
constexpr int kUnitsPerPixel = 12;

void Paint(QPainter& painter, const repeats::OverviewPicture& picture, QSize size) {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Separate x and y factors map drawing units onto the target; e.g. 12000 units wide onto 1000
    // pixels gives a factor of 1/12.
    painter.scale(static_cast<double>(size.width()) / picture.Width(),
                  static_cast<double>(size.height()) / picture.Height());
    for (const auto& line : picture.Lines()) {
        QPen pen(QColor(line.color.red, line.color.green, line.color.blue));
        pen.setWidth(line.thickness);
        // Flat caps end each line exactly at its end points instead of extending it by half the
        // pen width.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
    painter.setPen(Qt::black);
    for (const auto& text : picture.Texts()) {
        QFont font = painter.font();
        font.setPixelSize(text.size);
        painter.setFont(font);
        const QString label = QString::fromStdString(text.text);
        const int width = painter.fontMetrics().horizontalAdvance(label);
        int x = text.x;
        // The anchor shifts x by the measured label width: with width 40 at x 100, Middle starts
        // at 80 and End at 60.
        if (text.anchor == repeats::TextAnchor::Middle) x -= width / 2;
        if (text.anchor == repeats::TextAnchor::End) x -= width;
        // Text is never started left of the picture's edge; a label shifted past it is drawn from
        // x 0.
        painter.drawText(std::max(x, 0), text.y, label);
    }
}

}  // namespace

QImage RenderOverview(const repeats::OverviewPicture& picture, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    Paint(painter, picture, size);
    return image;
}

base::WriteResult SaveOverview(const repeats::OverviewPicture& picture, const QString& path) {
    // Integer division: 6000 by 1200 drawing units gives a 500 by 100 pixel image.
    const QSize size(picture.Width() / kUnitsPerPixel, picture.Height() / kUnitsPerPixel);
    const bool bmp = path.endsWith(".bmp", Qt::CaseInsensitive);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) ||
        !RenderOverview(picture, size).save(&buffer, bmp ? "BMP" : "PNG")) {
        return base::WriteResult::Failure("cannot write " + path.toStdString() +
                                          ": the picture could not be encoded");
    }
    return base::WriteWholeFile(
        path.toStdString(), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

RepeatsPicture::RepeatsPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setMinimumHeight(120);
}

void RepeatsPicture::SetPicture(repeats::OverviewPicture picture) {
    picture_ = std::move(picture);
    update();
}

// The widget asks for the same pixel size that SaveOverview writes.
QSize RepeatsPicture::sizeHint() const {
    return {picture_.Width() / kUnitsPerPixel, picture_.Height() / kUnitsPerPixel};
}

void RepeatsPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, picture_, size());
}

}  // namespace amplora::gui
