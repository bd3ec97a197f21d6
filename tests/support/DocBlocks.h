#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace korvane::test {

/// A fenced block of a document: its language, the line above it and its text.
struct DocBlock {
    std::string language;
    std::string caption;
    std::string text;
    /// The document's line where the text starts, for messages.
    int line = 0;
};

inline std::string ReadDocument(const std::string& a_relative) {
    std::ifstream file(std::filesystem::path(KORVANE_SOURCE_DIR) / a_relative, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The blocks of the section under `a_heading` (a whole "## ..." line), or of the whole text when
/// the heading is empty. The caption is the paragraph of prose just before the fence.
inline std::vector<DocBlock> DocBlocks(const std::string& a_document, const std::string& a_heading = {}) {
    std::istringstream lines(a_document);
    std::vector<DocBlock> blocks;
    std::string line;
    std::string caption;
    bool inSection = a_heading.empty();
    bool inBlock = false;
    bool paragraphEnded = true;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!inBlock && line.starts_with("## ") && !a_heading.empty())
            inSection = line == a_heading;
        if (!inSection)
            continue;
        if (line.starts_with("```")) {
            inBlock = !inBlock;
            if (inBlock)
                blocks.push_back({line.substr(3), caption, "", number + 1});
            paragraphEnded = true;
            caption.clear();
            continue;
        }
        if (inBlock)
            blocks.back().text += line + "\n";
        else if (line.empty())
            paragraphEnded = true;
        else {
            caption = paragraphEnded ? line : caption + "\n" + line;
            paragraphEnded = false;
        }
    }
    return blocks;
}

}  // namespace korvane::test
