#pragma once
#include <QLabel>
#include <QString>

namespace amplora::gui {

// A one-line label that never clips its text: it asks for the width of its whole text (its
// text() stays whole), and when the layout gives it less it shows the text cut with "…" and
// the whole text as its tool tip.
class ElidedLabel : public QLabel {
  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // Sets the text, then the tool tip for the present width.
    void SetText(const QString& text);

    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QString Shown() const;
    void UpdateToolTip();
};

}  // namespace amplora::gui
