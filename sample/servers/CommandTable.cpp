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
    try {
        const nlohmann::json json = nlohmann::json::parse(in);
        for (const auto& command : json.at("commands")) {
            const std::string name = command.at("name").get<std::string>();
            const int id = command.at("id").get<int>();
            table.m_ids[name] = id;
            table.m_names[id] = name;
        }
    } catch (const nlohmann::json::exception& a_error) {
        throw std::runtime_error("the command table " + a_file.string() + " is not valid: " + a_error.what());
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
