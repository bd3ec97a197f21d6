#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane::LinkMarkup {

/// A link found in a text: the vertices of its shown text in the expanded text (four per code point, the
/// last one included), and the data a click on it reports.
struct Link {
    int startIndex = 0;
    int endIndex = 0;
    std::string name;
};

/// A picture's tag in a text: the last vertex of the tag's "<" placeholder, the sprite's path, and its size,
/// kept to the sides the text can lay out.
struct Picture {
    int lastVertex = 0;
    std::string path;
    float width = 0;
    float height = 0;
};

/// The largest side a picture is laid out at.
inline constexpr float kMaxPictureSide = 4096.0f;

/// Writes `a_text` to `a_out` with every `<a color=C data=D>shown</a>` replaced by `<color=C>shown</color>`,
/// and lists the links in `a_links`. Text that does not match stands as it is.
void ExpandLinks(std::string_view a_text, std::string& a_out, std::vector<Link>& a_links);

/// Lists every `<quad name=P x=W y=H width=S />` of `a_text` in `a_pictures` that the text's layout reads as a
/// tag: one with no other "<" in it and no longer than the layout's longest tag.
void FindPictures(std::string_view a_text, std::vector<Picture>& a_pictures);

}  // namespace korvane::LinkMarkup
