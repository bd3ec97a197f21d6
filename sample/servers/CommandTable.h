#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace korvane::standin {

/// The command ids of the game's messages, read from the module's own table, so that the
/// stand-ins and the module never disagree on a number.
class CommandTable {
public:
    /// Reads `{"commands": [{"name": …, "id": …}, …]}`; throws `std::runtime_error` when the file
    /// cannot be read or is not such a table.
    static CommandTable Load(const std::filesystem::path& a_file);

    /// Throws `std::out_of_range` for a name the table does not hold.
    int Id(const std::string& a_name) const;
    /// The name of an id, or "#<id>" for one the table does not hold.
    std::string Name(int a_id) const;

private:
    std::map<std::string, int> m_ids;
    std::map<int, std::string> m_names;
};

}  // namespace korvane::standin
