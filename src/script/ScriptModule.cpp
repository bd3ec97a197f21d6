/*
 * Writes several Lua sources into one text and takes them apart again. Each record states the byte
 * length of its source, so a source may contain anything, even a line that looks like a record
 * header. Joining and splitting share the same name check and the same two markers, and both throw
 * at the first bad record instead of returning a partial result.
 */
#include "script/ScriptModule.h"

#include <charconv>
#include <stdexcept>

namespace korvane {
namespace {

constexpr std::string_view kHeader = "-- korvane module 1\n";
constexpr std::string_view kFile = "-- file ";

// Letters, digits, `_` and `.` are accepted. Spaces and newlines must stay out, because the first
// space of a file line ends the name.
bool IsModuleName(std::string_view a_name) {
    if (a_name.empty())
        return false;
    for (const char c : a_name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '_' && c != '.')
            return false;
    }
    return true;
}

}  // namespace

std::string JoinModule(const std::vector<ScriptSource>& a_sources) {
    std::string joined(kHeader);
    for (const ScriptSource& source : a_sources) {
        if (!IsModuleName(source.module))
            throw std::invalid_argument("bad module name '" + source.module + "'");
        // The path comes last on its line, so it may contain spaces; a newline would end the line
        // early and shift the source text.
        if (source.path.empty() || source.path.find('\n') != std::string::npos)
            throw std::invalid_argument("bad path for module " + source.module);
        joined += kFile;
        // Module `Battle.Actor` at `Battle/Actor.lua` with the text `x=1` gives `-- file
        // Battle.Actor 3 Battle/Actor.lua`.
        joined += source.module + " " + std::to_string(source.text.size()) + " " + source.path + "\n";
        joined += source.text;
        joined += '\n';
    }
    return joined;
}

bool IsJoinedModule(std::string_view a_text) {
    // `substr` clamps to the text, so one shorter than the header simply compares unequal.
    return a_text.substr(0, kHeader.size()) == kHeader;
}

std::vector<ScriptSource> SplitModule(std::string_view a_text) {
    if (!IsJoinedModule(a_text))
        throw std::runtime_error("not a joined module");
    std::vector<ScriptSource> sources;
    std::string_view rest = a_text.substr(kHeader.size());
    // Each round consumes one whole record. A header with nothing after it gives an empty list.
    while (!rest.empty()) {
        const std::string where = "module record " + std::to_string(sources.size() + 1);
        const std::size_t end = rest.find('\n');
        if (rest.substr(0, kFile.size()) != kFile || end == std::string_view::npos)
            throw std::runtime_error(where + ": no file line");
        std::string_view line = rest.substr(kFile.size(), end - kFile.size());
        rest.remove_prefix(end + 1);

        const std::size_t nameEnd = line.find(' ');
        // A missing first space passes its `npos` on, so the single check below covers both
        // separators.
        const std::size_t lengthEnd = nameEnd == std::string_view::npos ? nameEnd : line.find(' ', nameEnd + 1);
        if (lengthEnd == std::string_view::npos)
            throw std::runtime_error(where + ": expected a module name, a length and a path");
        ScriptSource source;
        source.module = std::string(line.substr(0, nameEnd));
        source.path = std::string(line.substr(lengthEnd + 1));
        const std::string_view lengthText = line.substr(nameEnd + 1, lengthEnd - nameEnd - 1);
        std::size_t length = 0;
        const auto parsed = std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length);
        if (!IsModuleName(source.module))
            throw std::runtime_error(where + ": bad module name '" + source.module + "'");
        // The whole field must be digits: `12x` stops before its end, and a number too large for
        // `size_t` sets `ec`.
        if (parsed.ec != std::errc() || parsed.ptr != lengthText.data() + lengthText.size() || lengthText.empty())
            throw std::runtime_error(where + " (" + source.module + "): bad length");
        if (source.path.empty())
            throw std::runtime_error(where + " (" + source.module + "): no path");
        // The size test comes first, so `rest[length]` is in range. With `x=1` and its newline
        // left, length 3 passes and 4 is refused.
        if (length >= rest.size() || rest[length] != '\n')
            throw std::runtime_error(where + " (" + source.module + "): the text is cut short");
        source.text = std::string(rest.substr(0, length));
        // The extra byte is the newline that follows the text.
        rest.remove_prefix(length + 1);
        sources.push_back(std::move(source));
    }
    return sources;
}

}  // namespace korvane
