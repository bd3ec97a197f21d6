/*
 * Reads the command table from JSON into two maps, one from name to id and one back, so that
 * either can be looked up by key. Load checks the shape as it goes and throws at the first entry
 * that does not fit, so a caller gets a full table or none.
 */
#include "servers/CommandTable.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace korvane::standin {

CommandTable CommandTable::Load(const std::filesystem::path& a_file) {
    std::ifstream in(a_file);
    if (!in)
        throw std::runtime_error("cannot read the command table " + a_file.string());
    CommandTable table;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& a_error) {
        // The library's text reads "[json.exception.parse_error.101] parse error at line 2, column 1: ...".
        std::string what = a_error.what();
        for (const std::string prefix : {"] ", "parse error at "})
            if (const std::size_t at = what.find(prefix); at != std::string::npos)
                what.erase(0, at + prefix.size());
        throw std::runtime_error("the command table " + a_file.string() + " is not JSON: " + what);
    }
    const auto where = [&](const std::string& a_part) {
        return std::runtime_error("the command table " + a_file.string() + ": " + a_part);
    };
    // The tests run left to right, so "commands" is looked up only in an object that has it.
    if (!json.is_object() || !json.contains("commands") || !json["commands"].is_array())
        throw where("expected an object with a \"commands\" list");
    const nlohmann::json& commands = json["commands"];
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const nlohmann::json& command = commands[i];
        if (!command.is_object() || !command.contains("name") || !command["name"].is_string() ||
            !command.contains("id") || !command["id"].is_number_integer())
            throw where("commands[" + std::to_string(i) + "]: expected {\"name\": text, \"id\": an integer}");
        const std::string name = command["name"].get<std::string>();
        const int id = command["id"].get<int>();
        // A later entry overwrites an earlier one, in each map by its own key. With "A" as 1 and
        // then as 2, Id("A") gives 2, while Name(1) and Name(2) both give "A".
        table.m_ids[name] = id;
        table.m_names[id] = name;
    }
    return table;
}

int CommandTable::Id(const std::string& a_name) const {
    const auto found = m_ids.find(a_name);
    if (found == m_ids.end())
        throw std::out_of_range("no command named " + a_name);
    return found->second;
}

std::string CommandTable::Name(int a_id) const {
    const auto found = m_names.find(a_id);
    return found == m_names.end() ? "#" + std::to_string(a_id) : found->second;
}

}  // namespace korvane::standin
