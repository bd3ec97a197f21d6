#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// A double-quoted string literal of `a_text` with quotes, backslashes, line breaks and tabs escaped, as JSON
/// and Lua both write them. Every other byte for which `a_escape` returns true is written by `a_write`, which
/// appends that language's escape for it.
template <class NeedsEscape, class WriteEscape>
std::string QuotedText(std::string_view a_text, NeedsEscape a_escape, WriteEscape a_write) {
    std::string quoted = "\"";
    for (const char c : a_text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                if (a_escape(byte))
                    a_write(quoted, byte);
                else
                    quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace korvane
