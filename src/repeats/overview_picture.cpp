/*
 * Builds the repeat overview as plain lists of lines and texts in drawing units, then renders
 * those lists as SVG. Start must come first: it clears both lists, lays out the ruler and fixes
 * the sequence length that MarkStretch uses to scale positions to x. Every coordinate passes
 * through ClampX or ClampY so that shapes stay inside the picture. PictureSvg reads only the
 * public accessors.
 */
#include "repeats/overview_picture.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "report/xml_writer.hpp"

namespace amplora::repeats {
namespace {

constexpr int32_t kTickSpacing = 1000;
constexpr int32_t kTickLength = 120;
constexpr PictureColor kRulerColor{0, 0, 0};
constexpr int32_t kRulerThickness = 12;
constexpr int32_t kUnitsPerPixel = 12;

// The width a label of `characters` digits takes at most, for keeping it inside.
int32_t TextWidth(size_t characters, int32_t size) {
    // Estimates six tenths of the font size per character; five digits at size 160 take 480 units.
    return static_cast<int32_t>(characters) * size * 6 / 10;
}

}  // namespace

OverviewPicture::OverviewPicture(int32_t width, int32_t height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

int32_t OverviewPicture::ClampX(double x) const {
    // Negative x and NaN both fail the test and map to 0.
    if (!(x > 0)) return 0;
    return x >= width_ ? width_ : static_cast<int32_t>(std::lround(x));
}

int32_t OverviewPicture::ClampY(double y, int32_t thickness) const {
    // The half-thickness keeps a stroke's full width inside: thickness 40 in height 2400 limits
    // rows to 20..2380, and NaN lands on the top limit.
    const int32_t half = std::min((thickness + 1) / 2, height_ / 2);
    const double low = half;
    const double high = height_ - half;
    if (!(y > low)) return half;
    return y >= high ? height_ - half : static_cast<int32_t>(std::lround(y));
}

void OverviewPicture::Start(int64_t length) {
    lines_.clear();
    texts_.clear();
    length_ = std::max<int64_t>(length, 0);
    // Width 12000 gives 12 ticks; tick 13 falls at 12001 and is clamped to 12000.
    const int32_t ticks = std::max(width_ / kTickSpacing, 1);
    for (int32_t k = 1; k <= ticks + 1; ++k) {
        const int32_t x = ClampX(static_cast<double>(k) * kTickSpacing - 999);
        lines_.push_back({x, 0, x, std::min(kTickLength, height_), kRulerColor, kRulerThickness});
        PictureText label;
        // With length 6000 and 12 ticks, tick 2 reads 501 and tick 13 reads 6001; the 64-bit
        // product keeps long sequences from overflowing.
        label.text = fmt::format("{}", (k - 1) * length_ / ticks + 1);
        label.size = kTextSize;
        label.y = kTickLength + kTextSize;
        const int32_t textWidth = TextWidth(label.text.size(), kTextSize);
        // A picture too small for a label keeps its ticks only.
        if (textWidth > width_ || label.y > height_) continue;
        // Labels near an edge are set against it so that they stay inside.
        if (x - textWidth / 2 < 0) {
            label.anchor = TextAnchor::Start;
            label.x = 0;
        } else if (x + textWidth / 2 > width_) {
            label.anchor = TextAnchor::End;
            label.x = width_;
        } else {
            label.anchor = TextAnchor::Middle;
            label.x = x;
        }
        texts_.push_back(std::move(label));
    }
}

void OverviewPicture::MarkStretch(int64_t from, int64_t to, double y, PictureColor color,
                                  int32_t thickness) {
    if (from > to) std::swap(from, to);
    // A zero length gives scale 0, which puts every mark at the left edge.
    const double scale =
        length_ > 0 ? static_cast<double>(width_) / static_cast<double>(length_) : 0.0;
    int32_t x1 = ClampX(static_cast<double>(from - 1) * scale);
    int32_t x2 = ClampX(static_cast<double>(to) * scale);
    // A stretch narrower than a pixel still shows as one.
    if (x2 - x1 < kUnitsPerPixel) {
        x2 = std::min(x1 + kUnitsPerPixel, width_);
        x1 = std::max(x2 - kUnitsPerPixel, 0);
    }
    const int32_t row = ClampY(y, thickness);
    lines_.push_back({x1, row, x2, row, color, thickness});
}

std::string PictureSvg(const OverviewPicture& picture) {
    std::string svg;
    auto out = std::back_inserter(svg);
    fmt::format_to(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // The pixel size is the drawing size divided by 12 while the viewBox keeps drawing units, so
    // 12000 by 2400 shows as 1000 by 200 pixels.
    fmt::format_to(out,
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" "
                   "viewBox=\"0 0 {} {}\">\n",
                   picture.Width() / kUnitsPerPixel, picture.Height() / kUnitsPerPixel,
                   picture.Width(), picture.Height());
    fmt::format_to(out, "<rect x=\"0\" y=\"0\" width=\"{}\" height=\"{}\" fill=\"#ffffff\"/>\n",
                   picture.Width(), picture.Height());
    for (const auto& line : picture.Lines()) {
        fmt::format_to(
            out,
            "<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"#{:02x}{:02x}{:02x}\" "
            "stroke-width=\"{}\"/>\n",
            line.x1, line.y1, line.x2, line.y2, line.color.red, line.color.green, line.color.blue,
            line.thickness);
    }
    // Indexed by the TextAnchor value, so this order must match the enum's.
    static constexpr const char* kAnchors[] = {"start", "middle", "end"};
    for (const auto& text : picture.Texts()) {
        fmt::format_to(out,
                       "<text x=\"{}\" y=\"{}\" font-family=\"sans-serif\" font-size=\"{}\" "
                       "text-anchor=\"{}\">{}</text>\n",
                       text.x, text.y, text.size, kAnchors[static_cast<int>(text.anchor)],
                       report::XmlEscape(text.text));
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace amplora::repeats
