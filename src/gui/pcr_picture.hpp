#pragma once
#include <QWidget>

namespace amplora::gui {

// The picture of the "Standard PCR" and "Inverted PCR" modes: a template strand with the two
// primers facing each other across the product (standard) or pointing away from each other
// (inverted PCR, which amplifies the rest of a circle).
class PcrPicture : public QWidget {
    Q_OBJECT
  public:
    explicit PcrPicture(QWidget* parent = nullptr);

    void SetInverse(bool inverse);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool inverse_ = false;
};

}  // namespace amplora::gui
