/*
 * Turns the text of a recorded input script into a list of steps, and puts the pointer and text
 * steps into the platform's event queue. `Load` reads a whole file and hands it to `Parse`, which
 * walks it line by line, checks each step's arguments and throws at the first bad line, so a
 * script that exists has passed these checks from start to end. `Feed` is a separate, stateless
 * stage: it keeps no position in the script, so timing and order stay with the caller.
 */
#include "engine/platform/InputScript.h"

#include "engine/platform/Platform.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace korvane {
namespace {

// The words are views into `a_text`, so they hold only while the text behind it lives. Runs of
// blanks count as one separator: "down  10 20" gives three words.
std::vector<std::string_view> SplitWords(std::string_view a_text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < a_text.size()) {
        while (at < a_text.size() && (a_text[at] == ' ' || a_text[at] == '\t'))
            ++at;
        const size_t start = at;
        while (at < a_text.size() && a_text[at] != ' ' && a_text[at] != '\t')
            ++at;
        if (at > start)
            words.push_back(a_text.substr(start, at - start));
    }
    return words;
}

// `from_chars` stops at the first character that doesn't fit, so the end check is what rejects
// "12px". A number too large for an int comes back as an error.
bool ParseInt(std::string_view a_word, int& a_value) {
    const auto [end, error] = std::from_chars(a_word.data(), a_word.data() + a_word.size(), a_value);
    return error == std::errc() && end == a_word.data() + a_word.size();
}

// `from_chars` also accepts "inf" and "nan", which would pass as coordinates without the
// `isfinite` test.
bool ParseFloat(std::string_view a_word, float& a_value) {
    const auto [end, error] = std::from_chars(a_word.data(), a_word.data() + a_word.size(), a_value);
    return error == std::errc() && end == a_word.data() + a_word.size() && std::isfinite(a_value);
}

// What follows the command word, with the separating blanks removed but inner blanks kept.
std::string_view Rest(std::string_view a_line, std::string_view a_command) {
    // The command is the line's first word, so its first occurrence is the command itself, even
    // when the text repeats it: "tap tap here" gives "tap here".
    std::string_view rest = a_line.substr(a_line.find(a_command) + a_command.size());
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    return rest;
}

}  // namespace

InputScript InputScript::Parse(std::string_view a_source, std::string_view a_name) {
    InputScript script;
    int lineNumber = 0;
    size_t at = 0;
    // With `<=`, the text after the last newline still gets its pass, even when empty. The loop
    // ends because `at` then becomes the size plus one.
    while (at <= a_source.size()) {
        size_t end = a_source.find('\n', at);
        if (end == std::string_view::npos)
            end = a_source.size();
        std::string_view line = a_source.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.empty() || words[0].front() == '#')
            continue;

        // This never returns, and the checks below rely on that: no half-filled step gets as far
        // as `m_steps`.
        auto fail = [&](const std::string& a_why) {
            throw InputScriptError(std::string(a_name) + ":" + std::to_string(lineNumber) + ": " + a_why + ": \"" +
                                   std::string(line) + "\"");
        };
        InputStep step;
        step.line = lineNumber;
        const std::string_view command = words[0];
        if (command == "wait") {
            step.type = EInputStep::Wait;
            // The word count is tested first, so `words[1]` is read only when it exists.
            if (words.size() != 2 || !ParseInt(words[1], step.frames) || step.frames < 0)
                fail("wait takes one count of frames, 0 or more");
        } else if (command == "down" || command == "move" || command == "up") {
            step.type = command == "down" ? EInputStep::Down : command == "move" ? EInputStep::Move : EInputStep::Up;
            if (words.size() < 3 || words.size() > 4 || !ParseFloat(words[1], step.position.x) ||
                !ParseFloat(words[2], step.position.y))
                fail(std::string(command) + " takes X Y and an optional finger id");
            if (words.size() == 4 && (!ParseInt(words[3], step.pointerId) || step.pointerId < 0))
                fail("a finger id is a whole number, 0 or more");
        } else if (command == "tap" || command == "type" || command == "shot") {
            step.type = command == "tap" ? EInputStep::Tap : command == "type" ? EInputStep::Type : EInputStep::Shot;
            step.text = std::string(Rest(line, command));
            if (step.text.empty())
                fail(std::string(command) + " needs " + (command == "shot" ? "a file name" : "a text"));
            // At least five characters means that ".png" alone is refused. The comparison is
            // case-sensitive, so "a.PNG" is refused too.
            if (step.type == EInputStep::Shot &&
                (step.text.size() < 5 || step.text.compare(step.text.size() - 4, 4, ".png") != 0))
                fail("a shot is saved as a .png file");
        } else if (command == "quit") {
            step.type = EInputStep::Quit;
            if (words.size() != 1)
                fail("quit takes nothing");
        } else {
            fail("unknown step \"" + std::string(command) + "\"");
        }
        script.m_steps.push_back(std::move(step));
    }
    return script;
}

InputScript InputScript::Load(const std::string& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    if (!file)
        throw InputScriptError(a_path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    // The temporary string lives until `Parse` returns, and the steps own copies of their texts,
    // so no view outlives it.
    return Parse(text.str(), a_path);
}

// Positions go on with their top-left origin unchanged; `InjectPointer` and `Translate` do the
// conversion between them.
bool InputScript::Feed(const InputStep& a_step, Platform& a_platform) {
    switch (a_step.type) {
        case EInputStep::Down:
            a_platform.InjectPointer(EInputEvent::PointerDown, a_step.position, a_step.pointerId);
            return true;
        case EInputStep::Move:
            a_platform.InjectPointer(EInputEvent::PointerMove, a_step.position, a_step.pointerId);
            return true;
        case EInputStep::Up:
            a_platform.InjectPointer(EInputEvent::PointerUp, a_step.position, a_step.pointerId);
            return true;
        case EInputStep::Type:
            a_platform.InjectText(a_step.text);
            return true;
        default:
            return false;
    }
}

}  // namespace korvane
