#include "engine/text/LineBreak.h"

#include <string_view>

namespace korvane {
namespace {

constexpr std::u32string_view kClosing =
    U")]},.;:!?%"
    U"，。、；：？！）］｝》〉」』】〕〗〙〛”’…‥·・％‰℃ー々〻"
    U"．，：；｡､ｧｨｩｪｫｯｬｭｮ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kOpening = U"([{‘“（［｛《〈「『【〔〖〘〚";

}  // namespace

bool LineBreak::IsClosingPunctuation(char32_t a_char) {
    return kClosing.find(a_char) != std::u32string_view::npos;
}

bool LineBreak::IsOpeningPunctuation(char32_t a_char) {
    return kOpening.find(a_char) != std::u32string_view::npos;
}

bool LineBreak::IsIdeographic(char32_t a_char) {
    return (a_char >= 0x2E80 && a_char <= 0x33FF) ||    // radicals, punctuation, kana, bopomofo, enclosed
           (a_char >= 0x3400 && a_char <= 0x4DBF) ||    // extension A
           (a_char >= 0x4E00 && a_char <= 0x9FFF) ||    // unified ideographs
           (a_char >= 0xA000 && a_char <= 0xA4CF) ||    // Yi
           (a_char >= 0xAC00 && a_char <= 0xD7AF) ||    // Hangul syllables
           (a_char >= 0xF900 && a_char <= 0xFAFF) ||    // compatibility ideographs
           (a_char >= 0xFE30 && a_char <= 0xFE4F) ||    // compatibility forms
           (a_char >= 0xFF00 && a_char <= 0xFFEF) ||    // full-width and half-width forms
           (a_char >= 0x1F300 && a_char <= 0x1FAFF) ||  // pictographs
           (a_char >= 0x20000 && a_char <= 0x3FFFF);    // further extensions
}

bool LineBreak::IsBreakingSpace(char32_t a_char) {
    return a_char == U' ' || a_char == U'\t' || a_char == 0x3000 || (a_char >= 0x2000 && a_char <= 0x200A) ||
           a_char == 0x205F;
}

bool LineBreak::IsInvisible(char32_t a_char) {
    return a_char < 0x20 || (a_char >= 0x7F && a_char < 0xA0) || (a_char >= 0x200B && a_char <= 0x200F) ||
           a_char == 0x2060 || a_char == 0xFEFF || a_char == 0xAD;
}

bool LineBreak::CanBreakBetween(char32_t a_before, char32_t a_after) {
    // The range tests first: between two Latin letters, the common case, no list is searched.
    if (!IsIdeographic(a_before) && !IsIdeographic(a_after))
        return false;
    return !IsClosingPunctuation(a_after) && !IsOpeningPunctuation(a_before);
}

}  // namespace korvane
