/*
 * Compares the compiled message set with a table file that describes its messages field by field.
 * Rows are looked up in MessageType by message, tag and property name, and counts then show
 * whether the program has anything the tables lack. A short list of property names used by scripts
 * is checked against fixed field numbers.
 */
#include "net/MessageType.h"

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace korvane {
namespace {

namespace gpb = google::protobuf;

/// One row of the message tables that the servers share with us: message, tag, schema name, property
/// name and kind. A message without fields has the tag "-".
struct TableRow {
    // The cells stay text. The tag becomes a number only after "-" has been set aside, because
    // std::stoi would throw on it.
    std::string message, tag, name, property, type;
};

// A file that cannot be opened gives no rows and no error, so the caller must check for an empty
// result. A line with fewer than five cells leaves the remaining members empty.
std::vector<TableRow> ReadTables() {
    std::ifstream file(std::string(KORVANE_SOURCE_DIR) + "/tests/proto/data/messages.tsv");
    std::vector<TableRow> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream cells(line);
        TableRow row;
        std::getline(cells, row.message, '\t');
        std::getline(cells, row.tag, '\t');
        std::getline(cells, row.name, '\t');
        std::getline(cells, row.property, '\t');
        std::getline(cells, row.type, '\t');
        rows.push_back(row);
    }
    return rows;
}

/// The kind as the tables write it.
std::string KindOf(const gpb::FieldDescriptor& a_field) {
    // message_type() is null for a field that is not a record, and the scalar type's name is used
    // instead. A packed list of int32 becomes "repeated int32, packed", a list of ItemInfo
    // "repeated ItemInfo".
    std::string kind = a_field.message_type() != nullptr ? a_field.message_type()->name() : a_field.type_name();
    if (a_field.is_repeated())
        kind = "repeated " + kind + (a_field.is_packed() ? ", packed" : "");
    return kind;
}

TEST(MessageSet, Has268MessagesWith775Fields) {
    // Fixed totals notice an added or dropped field even when the table file was changed along
    // with the schema.
    size_t fields = 0;
    for (const MessageType* type : MessageType::All())
        fields += type->Properties().size();
    EXPECT_EQ(MessageType::All().size(), 268u);
    EXPECT_EQ(fields, 775u);
}

TEST(MessageSet, MatchesTheTablesInNumberNameKindAndPropertyName) {
    const std::vector<TableRow> rows = ReadTables();
    ASSERT_FALSE(rows.empty());
    std::map<std::string, size_t> fieldsPerMessage;
    for (const TableRow& row : rows) {
        const MessageType* type = MessageType::Find(row.message);
        ASSERT_NE(type, nullptr) << row.message;
        // operator[] creates the entry even when 0 is added, so messages without fields count in
        // the size comparison below.
        fieldsPerMessage[row.message] += row.tag == "-" ? 0 : 1;
        if (row.tag == "-")
            continue;
        const gpb::FieldDescriptor* field = type->Descriptor().FindFieldByNumber(std::stoi(row.tag));
        ASSERT_NE(field, nullptr) << row.message << " " << row.tag;
        EXPECT_EQ(field->name(), row.name) << row.message << " " << row.tag;
        EXPECT_EQ(KindOf(*field), row.type) << row.message << "." << row.name;
        const ProtoProperty* property = type->FindProperty(row.property);
        ASSERT_NE(property, nullptr) << row.message << " has no property " << row.property;
        // A descriptor exists once in its pool, so equal pointers mean that the property leads to
        // this very field.
        EXPECT_EQ(property->field, field) << row.message << "." << row.property;
    }
    // The loop above finds only what the program lacks. Equal counts of messages and fields rule
    // out the opposite, something that the tables do not list.
    EXPECT_EQ(fieldsPerMessage.size(), MessageType::All().size());
    for (const MessageType* type : MessageType::All())
        EXPECT_EQ(type->Properties().size(), fieldsPerMessage[type->Name()]) << type->Name();
}

TEST(MessageSet, KeepsTheOddPropertyNamesThatScriptsUse) {
    const struct {
        const char* message;
        const char* property;
        int number;
    } cases[] = {
        {"Cmd", "cmd", 1},                      // a member cannot take its class's name
        {"LoginDataGetRsp", "SignStatus", 35},  // the bool beside the record of that name
        {"LoginDataGetRsp", "dayTaskLists", 19},
        {"PlayerInfo", "decorationInfoes", 8},
        {"EmailInfo", "Rewards", 7},
        {"RoleInfoAlterReq", "Decorations", 4},
        {"BroadcastFrameDataRsp", "frameDatas", 1},
        {"GameServerInfoGetRsp", "forceUpdateURLs", 6},
    };
    for (const auto& c : cases) {
        const MessageType* type = MessageType::Find(c.message);
        ASSERT_NE(type, nullptr) << c.message;
        const ProtoProperty* property = type->FindProperty(c.property);
        ASSERT_NE(property, nullptr) << c.message << "." << c.property;
        // Finding the name is not enough: SignStatus, for instance, must lead to field 35 and not
        // to the record with a similar name.
        EXPECT_EQ(property->field->number(), c.number) << c.message << "." << c.property;
    }
}

}  // namespace
}  // namespace korvane
