/*
 * Builds an index of words from newline-separated text and masks the listed words found in a text
 * with asterisks. Split cuts both the words and the searched text into characters, so matching and
 * masking go by character, not by byte. A load rebuilds the one shared index and a search only
 * reads it; while sensitiveWordsArray is unset, a search hands its text back unchanged.
 */
#include <map>
#include <string_view>

#include "base/Utf8.h"
#include "core/CoreAssets.h"
#include "core/Logger.h"
#include "core/Utility.h"

namespace korvane::Utility {

namespace {

// One character of a text: a code point's bytes, or a single byte where the UTF-8 is broken.
using Units = std::vector<std::string_view>;

std::size_t SequenceLength(unsigned char a_lead) {
    if (a_lead < 0x80)
        return 1;
    if ((a_lead & 0xE0) == 0xC0)
        return 2;
    if ((a_lead & 0xF0) == 0xE0)
        return 3;
    if ((a_lead & 0xF8) == 0xF0)
        return 4;
    // Continuation bytes such as 0x80, and bytes from 0xF8 up, match no pattern above and count as
    // one. By contrast, 0xE5 masked with 0xF0 gives 0xE0, hence three.
    return 1;
}

Units Split(std::string_view a_text) {
    Units units;
    units.reserve(a_text.size());
    for (std::size_t at = 0; at < a_text.size();) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(a_text[at]));
        // A cut-off or invalid sequence advances by one byte, so the units joined together always
        // give back the exact input.
        if (length > 1 && (at + length > a_text.size() || !Utf8::IsValid(a_text.substr(at, length))))
            length = 1;
        units.push_back(a_text.substr(at, length));
        at += length;
    }
    return units;
}

// The words filed under their first character, each list in file order. The words' own text is
// kept here, so the units may point into it.
struct WordIndex {
    std::vector<std::string> words;
    std::map<std::string_view, std::vector<Units>, std::less<>> keyDict;
};

WordIndex& Index() {
    static WordIndex index;
    return index;
}

}  // namespace

void InitializeSensitiveWords() {
    const std::shared_ptr<AssetRequest> request = CoreAssets::Load("sensitivewords", TextAsset::kAssetKind);
    const TextAsset* text = request->GetAsset<TextAsset>();
    if (!text) {
        Logger::Warning("no sensitive-word list: {0}", request->GetError());
        return;
    }
    InitializeSensitiveWordsFromText(text->GetText());
}

void InitializeSensitiveWordsFromText(std::string_view a_text) {
    // An empty text leaves the words loaded before in place.
    if (a_text.empty())
        return;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at <= a_text.size();) {
        std::size_t end = a_text.find('\n', at);
        if (end == std::string_view::npos)
            end = a_text.size();
        if (end > at)
            lines.emplace_back(a_text.substr(at, end - at));
        // After the last line this becomes size + 1, which ends the loop; an empty line only moves
        // it on by one.
        at = end + 1;
    }
    // These lines still carry any '\r'; only the copies in the index are trimmed.
    sensitiveWordsArray = lines;

    WordIndex& index = Index();
    index.keyDict.clear();
    index.words.clear();
    index.words.reserve(lines.size());
    for (std::string& line : lines) {
        std::string_view word = line;
        while (!word.empty() && word.front() == '\r')
            word.remove_prefix(1);
        while (!word.empty() && word.back() == '\r')
            word.remove_suffix(1);
        if (!word.empty())
            index.words.emplace_back(word);
    }
    // The units and map keys are views into these strings, so filing starts once the list is
    // complete: growing it later could move the bytes they point to.
    for (const std::string& word : index.words) {
        Units units = Split(word);
        index.keyDict[units.front()].push_back(std::move(units));
    }
}

std::string IsContainSensitiveWords(const std::string& a_text) {
    const WordIndex& index = Index();
    if (!sensitiveWordsArray || a_text.empty())
        return a_text;
    const Units text = Split(a_text);
    std::string written;
    written.reserve(a_text.size());
    bool masked = false;
    for (std::size_t at = 0; at < text.size();) {
        const auto list = index.keyDict.find(text[at]);
        const Units* match = nullptr;
        // The first fitting word in file order wins, not the longest: with "ab" listed before
        // "abc", "abcd" becomes "**cd".
        if (list != index.keyDict.end())
            for (const Units& word : list->second)
                if (word.size() <= text.size() - at && std::equal(word.begin(), word.end(), text.begin() + at)) {
                    match = &word;
                    break;
                }
        if (match) {
            // One asterisk stands for each character, so a word of two three-byte characters
            // shrinks from six bytes to two.
            written.append(match->size(), '*');
            at += match->size();
            masked = true;
        } else {
            written.append(text[at]);
            ++at;
        }
    }
    return masked ? written : a_text;
}

}  // namespace korvane::Utility
