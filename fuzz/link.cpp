// The link widget's markup, as a chat line or a notice from another player brings it. Every link found must
// name the code points of its shown text, standing between the colour tag made for it and that tag's close,
// and every picture must name the "<" of its own tag in the expanded text, with a size the text can lay out.

#include "base/Utf8.h"
#include "ui/widgets/LinkMarkup.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool a_holds) {
    if (!a_holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    using namespace korvane;
    const std::string_view text(reinterpret_cast<const char*>(a_data), a_size);

    std::string expanded;
    std::vector<LinkMarkup::Link> links;
    LinkMarkup::ExpandLinks(text, expanded, links);
    if (text.find("<a color=") == std::string_view::npos)
        Check(links.empty() && expanded == text);
    const std::u32string drawn = Utf8::ToUtf32(expanded);
    const std::u32string close = U"</color>";
    int previousEnd = -1;
    for (const LinkMarkup::Link& link : links) {
        Check(link.startIndex % 4 == 0 && (link.endIndex + 1) % 4 == 0);
        Check(link.startIndex > previousEnd && link.endIndex >= link.startIndex - 1);
        previousEnd = link.endIndex;
        const auto first = static_cast<std::size_t>(link.startIndex / 4);
        const auto after = static_cast<std::size_t>((link.endIndex + 1) / 4);
        Check(first >= 8 && after + close.size() <= drawn.size());
        Check(drawn[first - 1] == U'>' && drawn.compare(after, close.size(), close) == 0);
    }

    std::vector<LinkMarkup::Picture> pictures;
    LinkMarkup::FindPictures(expanded, pictures);
    const std::u32string open = U"<quad name=";
    int previous = -1;
    for (const LinkMarkup::Picture& picture : pictures) {
        Check(picture.lastVertex % 4 == 3 && picture.lastVertex > previous);
        previous = picture.lastVertex;
        const auto at = static_cast<std::size_t>(picture.lastVertex / 4);
        Check(at + open.size() <= drawn.size() && drawn.compare(at, open.size(), open) == 0);
        Check(!picture.path.empty());
        for (const float side : {picture.width, picture.height})
            Check(std::isfinite(side) && side >= 0 && side <= LinkMarkup::kMaxPictureSide);
    }
    return 0;
}
