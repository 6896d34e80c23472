#pragma once
#include <QImage>
#include <QString>
#include <QWidget>

#include "base/output_file.hpp"
#include "repeats/overview_picture.hpp"

namespace amplora::gui {

// Paints the overview picture `picture` into `painter`'s device of `size` pixels, scaled from
// drawing units, on a white ground.
QImage RenderOverview(const repeats::OverviewPicture& picture, QSize size);

// Writes the overview as an image, whole or not at all: BMP when `path` ends in ".bmp" (any
// case), else PNG. The outcome names the file when it cannot be written.
base::WriteResult SaveOverview(const repeats::OverviewPicture& picture, const QString& path);

// The overview picture of the repeat search window (`Picture1`): shows the picture of the
// last search, scaled to the widget.
class RepeatsPicture : public QWidget {
    Q_OBJECT
  public:
    explicit RepeatsPicture(QWidget* parent = nullptr);

    void SetPicture(repeats::OverviewPicture picture);
    const repeats::OverviewPicture& Picture() const { return picture_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    repeats::OverviewPicture picture_;
};

}  // namespace amplora::gui
