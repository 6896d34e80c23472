#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace amplora::repeats {

// A colour of the overview picture.
struct PictureColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

// A straight stroke in drawing units (x to the right, y downwards, 0 at the top left corner);
// `thickness` is its width across, in drawing units. Its ends are cut square at the points.
struct PictureLine {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    PictureColor color;
    int32_t thickness = 0;
};

// Where a text stands against its point: its left end, its middle or its right end.
enum class TextAnchor { Start, Middle, End };

// A text of the picture: its baseline point in drawing units and its height (font size).
struct PictureText {
    int32_t x = 0;
    int32_t y = 0;
    std::string text;
    TextAnchor anchor = TextAnchor::Start;
    int32_t size = 0;
};

// The graphical overview of one sequence's repeats: a ruler of sequence positions and rows
// of strokes that mark where repeats lie, positions scaled by width / sequence length. Every
// shape is kept inside the picture. Drawn by the window with its painter and written as SVG by
// the command line.
class OverviewPicture {
  public:
    static constexpr int32_t kWidth = 12000;   // drawing units
    static constexpr int32_t kHeight = 2400;   // drawing units
    static constexpr int32_t kTextSize = 160;  // height of the ruler labels

    explicit OverviewPicture(int32_t width = kWidth, int32_t height = kHeight);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    const std::vector<PictureLine>& Lines() const { return lines_; }
    const std::vector<PictureText>& Texts() const { return texts_; }

    // Clears the picture and draws the ruler of a sequence of `length` letters: n = width /
    // 1000 ticks (at least one), a tick every 1000 units, tick k (1..n + 1) at k·1000 − 999
    // labelled with the position (k − 1)·length / n + 1. Sets the scale of later marks.
    void Start(int64_t length);

    // Marks the letters `from`..`to` (1-based sequence positions, either order) with a
    // horizontal stroke at height `y`, both scaled and kept inside the picture.
    void MarkStretch(int64_t from, int64_t to, double y, PictureColor color, int32_t thickness);

  private:
    int32_t ClampX(double x) const;
    int32_t ClampY(double y, int32_t thickness) const;

    int32_t width_;
    int32_t height_;
    int64_t length_ = 0;
    std::vector<PictureLine> lines_;
    std::vector<PictureText> texts_;
};

// The picture as an SVG document: a white background, its lines and its texts, in drawing
// units scaled to one pixel per 12 units.
std::string PictureSvg(const OverviewPicture& picture);

}  // namespace amplora::repeats
