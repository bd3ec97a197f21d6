#pragma once

namespace korvane {

/// Where a line may end. Between two ideographs (Chinese, Japanese, Korean, and their full-width
/// punctuation) it may; inside a run of other letters, a Latin word, it may not. Nowhere may a line
/// start with closing punctuation ("，", "。", "）", "」", ",", ".", "!", ")" and the like) nor end
/// with opening punctuation ("（", "《", "“", "(").
class LineBreak final {
public:
    /// Two characters that touch, with no space between them.
    static bool CanBreakBetween(char32_t a_before, char32_t a_after);
    /// Spaces that lines may end at: they take room but need not be drawn at a line's end.
    static bool IsBreakingSpace(char32_t a_char);
    /// Characters that take no room and draw nothing: controls, joiners, the byte-order mark.
    static bool IsInvisible(char32_t a_char);
    static bool IsIdeographic(char32_t a_char);
    static bool IsClosingPunctuation(char32_t a_char);
    static bool IsOpeningPunctuation(char32_t a_char);
};

}  // namespace korvane
