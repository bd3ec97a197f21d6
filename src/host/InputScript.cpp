#include "host/InputScript.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace korvane {
namespace {

std::string_view Trim(std::string_view a_text) {
    const auto first = a_text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = a_text.find_last_not_of(" \t\r");
    return a_text.substr(first, last - first + 1);
}

template <class T>
bool ParseNumber(std::string_view a_word, T& a_value) {
    const auto [end, error] = std::from_chars(a_word.data(), a_word.data() + a_word.size(), a_value);
    return error == std::errc() && end == a_word.data() + a_word.size();
}

std::vector<std::string_view> Words(std::string_view a_text) {
    std::vector<std::string_view> words;
    while (!(a_text = Trim(a_text)).empty()) {
        const auto end = a_text.find_first_of(" \t");
        words.push_back(a_text.substr(0, end));
        a_text = end == std::string_view::npos ? std::string_view{} : a_text.substr(end);
    }
    return words;
}

InputStep ParseStep(std::string_view a_line) {
    const auto space = a_line.find_first_of(" \t");
    const std::string_view verb = a_line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view{} : Trim(a_line.substr(space));
    InputStep step;
    auto needText = [&](InputStep::EKind a_kind) {
        if (rest.empty())
            throw std::invalid_argument(std::string(verb) + " needs a text");
        step.kind = a_kind;
        step.text = std::string(rest);
    };
    if (verb == "wait") {
        step.kind = InputStep::EKind::Wait;
        if (!ParseNumber(rest, step.frames) || step.frames < 0)
            throw std::invalid_argument("wait needs a number of frames");
    } else if (verb == "tap") {
        needText(InputStep::EKind::Tap);
    } else if (verb == "type") {
        needText(InputStep::EKind::Type);
    } else if (verb == "shot") {
        needText(InputStep::EKind::Shot);
        if (step.text.size() < 5 || step.text.substr(step.text.size() - 4) != ".png")
            throw std::invalid_argument("shot needs a FILE.png");
    } else if (verb == "quit") {
        if (!rest.empty())
            throw std::invalid_argument("quit takes nothing");
        step.kind = InputStep::EKind::Quit;
    } else if (verb == "down" || verb == "move" || verb == "up") {
        step.kind = verb == "down"   ? InputStep::EKind::Down
                    : verb == "move" ? InputStep::EKind::Move
                                     : InputStep::EKind::Up;
        const auto words = Words(rest);
        if (words.size() < 2 || words.size() > 3 || !ParseNumber(words[0], step.x) || !ParseNumber(words[1], step.y) ||
            (words.size() == 3 && (!ParseNumber(words[2], step.pointer) || step.pointer < 0)))
            throw std::invalid_argument(std::string(verb) + " needs X Y and an optional pointer id");
    } else {
        throw std::invalid_argument("unknown step \"" + std::string(verb) + "\"");
    }
    return step;
}

}  // namespace

std::vector<InputStep> ParseInputScript(const std::string& a_text, const std::string& a_name) {
    std::vector<InputStep> steps;
    std::istringstream lines(a_text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#')
            continue;
        try {
            steps.push_back(ParseStep(trimmed));
        } catch (const std::invalid_argument& error) {
            throw InputScriptError(a_name + ":" + std::to_string(number) + ": " + error.what());
        }
        steps.back().line = number;
    }
    return steps;
}

std::vector<InputStep> LoadInputScript(const std::filesystem::path& a_file) {
    std::ifstream file(a_file, std::ios::binary);
    if (!file)
        throw InputScriptError(a_file.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return ParseInputScript(text.str(), a_file.string());
}

}  // namespace korvane
