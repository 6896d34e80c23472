#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace amplora::app {

// Positions in the sequence box text are 1-based byte positions in its UTF-8 text with CR LF
// line ends; a text widget counts one position per line break and UTF-16 code units. These
// convert a 0-based offset of one into the other (an offset inside a CR LF pair or inside a
// character goes to the start of it).
int32_t WidgetPosition(std::string_view boxText, int32_t boxOffset);
int32_t BoxOffset(std::string_view boxText, int32_t widgetPosition);

// The 1-based position of the first match of `what` in `text` at or after the 1-based position
// `from`, letters compared without regard to case; 0 when there is none or `what` is empty.
int32_t FindNoCase(std::string_view text, std::string_view what, int32_t from);

// `text` with every match of `what` (without regard to case) replaced by `with`: one pass,
// left to right, matches never overlapping and never searched for inside a replacement.
struct ReplaceAllResult {
    std::string text;
    int32_t count = 0;
};
ReplaceAllResult ReplaceAllNoCase(std::string_view text, std::string_view what,
                                  std::string_view with);

// What the find window (`frmFind`) asks of the sequence box after a button.
struct FindStep {
    enum class Kind {
        None,      // nothing to do (empty FindWhat)
        Select,    // select `length` characters at the 1-based `position`
        Finished,  // show "Searching finished." and put the caret at the start
        Replace,   // replace `length` characters at `position` by `replacement`, then select it
    };
    Kind kind = Kind::None;
    int32_t position = 0;
    int32_t length = 0;
    std::string replacement;
};

// The state of the find window, kept between uses: FindWhat, ReplaceWith, LastFound and
// ReplaceArmed. The box text passed in is the sequence box's text with CR LF line ends.
class FindReplace {
  public:
    void SetFindWhat(std::string text) { findWhat_ = std::move(text); }
    void SetReplaceWith(std::string text) { replaceWith_ = std::move(text); }
    const std::string& FindWhat() const { return findWhat_; }
    const std::string& ReplaceWith() const { return replaceWith_; }
    // "Find Next", "Replace" and "Replace All" can be used: FindWhat is not empty.
    bool ButtonsEnabled() const { return !findWhat_.empty(); }

    // "Find Next": the next match after LastFound (a match at the first character counts),
    // else Finished with LastFound back to 0.
    FindStep FindNext(std::string_view box);
    // "Replace": the first click finds and selects the next match and arms the second; the
    // second replaces the selection when it still holds the match found (selection given as a
    // 1-based position and length in the box text), else it acts as a first click. After a
    // replacement the search goes on after the replaced text.
    FindStep Replace(std::string_view box, int32_t selectionStart, int32_t selectionLength);
    // "Replace All": the box text with every match replaced, as one edit; LastFound back to 0.
    ReplaceAllResult ReplaceAll(std::string_view box);

    int32_t LastFound() const { return lastFound_; }
    bool ReplaceArmed() const { return replaceArmed_; }

  private:
    FindStep Next(std::string_view box);

    std::string findWhat_;
    std::string replaceWith_;
    int32_t lastFound_ = 0;
    bool replaceArmed_ = false;
};

}  // namespace amplora::app
