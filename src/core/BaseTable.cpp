/*
 * Turns JSON text into a typed table and answers lookups by row id and column name. Load goes
 * through a cache of asset requests keyed by path; Parse checks the text, gathers columns and
 * rows, and passes them to Setup, which indexes them and then swaps in the new contents as one
 * block. A row keeps its cells in one array per type, and ColInfo::nIdx is a column's position in
 * the array of its type, so rows must be filled in column order. The getters meet in CellIndex,
 * which decides whether a cell can be read.
 */
#include "core/BaseTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/CoreAssets.h"
#include "core/Logger.h"
#include "core/StrictJson.h"

namespace korvane {

namespace {

using Json = nlohmann::json;

// Built on the first call and shared by Load and UnLoad. An entry may hold a request without a
// table, which records that the path names none.
std::map<std::string, std::shared_ptr<AssetRequest>, std::less<>>& LoadedTables() {
    static std::map<std::string, std::shared_ptr<AssetRequest>, std::less<>> ms_LoadedTables;
    return ms_LoadedTables;
}

struct TypeName {
    const char* name;
    ETableValueType type;
};
constexpr TypeName kTypeNames[] = {
    {"Int", ETableValueType::Int},
    {"Float", ETableValueType::Float},
    {"String", ETableValueType::String},
    {"IntArray", ETableValueType::IntArray},
    {"FloatArray", ETableValueType::FloatArray},
    {"StringArray", ETableValueType::StringArray},
    {"Bool", ETableValueType::Bool},
};

ETableValueType TypeFromName(std::string_view a_name) {
    for (const TypeName& entry : kTypeNames)
        if (a_name == entry.name)
            return entry.type;
    return ETableValueType::Invalid;
}

bool IsInt(const Json& a_value) {
    // The JSON library counts unsigned numbers as integers too, so they are tested first: a value
    // above the signed 64-bit range would change when read as int64. 2147483647 passes, 2147483648
    // does not, and 1.0 is refused because it is stored as a floating-point number.
    if (a_value.is_number_unsigned())
        return a_value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (a_value.is_number_integer()) {
        const auto value = a_value.get<std::int64_t>();
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }
    return false;
}

// Whole numbers are accepted as well. The bound is checked in double, before narrowing, so 1e39 is
// refused.
bool IsFloat(const Json& a_value) {
    return a_value.is_number() &&
           std::abs(a_value.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

template <class Check>
bool IsArrayOf(const Json& a_value, Check a_check) {
    if (!a_value.is_array())
        return false;
    for (const Json& item : a_value)
        if (!a_check(item))
            return false;
    return true;
}

const char* Expected(ETableValueType a_type) {
    switch (a_type) {
        case ETableValueType::Int:
            return "expected an integer";
        case ETableValueType::Float:
            return "expected a number";
        case ETableValueType::String:
            return "expected a string";
        case ETableValueType::IntArray:
            return "expected an array of integers";
        case ETableValueType::FloatArray:
            return "expected an array of numbers";
        case ETableValueType::StringArray:
            return "expected an array of strings";
        case ETableValueType::Bool:
            return "expected true or false";
        case ETableValueType::Invalid:
            break;
    }
    return "unknown column type";
}

// Checks the cell and appends it to the row's array of its type; false when it does not fit.
bool AddCell(RowData& a_row, ETableValueType a_type, const Json& a_value) {
    const auto isString = [](const Json& a_item) { return a_item.is_string(); };
    // A fitting cell adds exactly one entry to one array and a refused cell adds none, which keeps
    // the arrays in step with ColInfo::nIdx. The checks come before get, because get<int> on its
    // own would turn 2.5 into 2.
    switch (a_type) {
        case ETableValueType::Int:
            if (!IsInt(a_value))
                return false;
            a_row.arrIntValues.push_back(a_value.get<int>());
            return true;
        case ETableValueType::Float:
            if (!IsFloat(a_value))
                return false;
            a_row.arrFloatValues.push_back(a_value.get<float>());
            return true;
        case ETableValueType::String:
            if (!a_value.is_string())
                return false;
            a_row.arrStringValues.push_back(a_value.get<std::string>());
            return true;
        case ETableValueType::IntArray:
            if (!IsArrayOf(a_value, IsInt))
                return false;
            // The whole list is one cell: [1, 2, 3] takes one index, not three.
            a_row.arrIntArrayValues.push_back({a_value.get<std::vector<int>>()});
            return true;
        case ETableValueType::FloatArray:
            if (!IsArrayOf(a_value, IsFloat))
                return false;
            a_row.arrFloatArrayValues.push_back({a_value.get<std::vector<float>>()});
            return true;
        case ETableValueType::StringArray:
            if (!IsArrayOf(a_value, isString))
                return false;
            a_row.arrStringArrayValues.push_back({a_value.get<std::vector<std::string>>()});
            return true;
        case ETableValueType::Bool:
            if (!a_value.is_boolean())
                return false;
            a_row.arrBoolValues.push_back(a_value.get<bool>());
            return true;
        case ETableValueType::Invalid:
            break;
    }
    return false;
}

}  // namespace

BaseTable* BaseTable::Load(const std::string& a_strPath) {
    auto& tables = LoadedTables();
    // A table cached from a loader that has since gone is loaded again from the current one.
    if (const auto found = tables.find(a_strPath); found != tables.end()) {
        if (!found->second->IsOrphaned())
            return found->second->GetAsset<BaseTable>();
        tables.erase(found);
    }
    std::shared_ptr<AssetRequest> request = CoreAssets::Load(a_strPath, kAssetKind);
    // A file that is there but is no table is the data's fault, and the caller must hear of it;
    // a path with no file is an answer of its own, and is kept like any other.
    if (!request->GetError().empty() && CoreAssets::Exists(a_strPath, kAssetKind))
        throw AssetError(request->GetError());
    BaseTable* table = request->GetAsset<BaseTable>();
    if (table)
        table->m_strName = a_strPath;
    // Reached only when the error check has passed, so a broken file is requested again on the
    // next call.
    tables.emplace(a_strPath, std::move(request));
    return table;
}

void BaseTable::UnLoad(const std::string& a_strPath) {
    auto& tables = LoadedTables();
    const auto found = tables.find(a_strPath);
    if (found == tables.end())
        return;
    // Taken out of the map before Release, so the path already counts as unloaded during that
    // call.
    const std::shared_ptr<AssetRequest> request = std::move(found->second);
    tables.erase(found);
    request->Release();
}

std::unique_ptr<BaseTable> BaseTable::Parse(const std::string& a_path, std::string_view a_text) {
    const Json root = ParseJsonStrict(a_path, a_text);
    if (root.is_discarded() || !root.is_object())
        throw AssetError(a_path + ": not a JSON object");
    // Throws on every call, so the code after a check can rely on it having passed.
    const auto fail = [&a_path](const std::string& a_where, const std::string& a_what) {
        throw AssetError(a_path + ": " + a_where + ": " + a_what);
    };
    for (const auto& [key, value] : root.items())
        if (key != "columns" && key != "rows")
            fail(key, "unknown key; a table has \"columns\" and \"rows\"");
    // The const operator[] must not be used on an absent key, so a missing one becomes a null
    // value that the array check refuses. The choice yields a temporary, and binding it to the
    // reference keeps it alive to the end of the function.
    const Json& columns = root.contains("columns") ? root["columns"] : Json();
    if (!columns.is_array())
        fail("columns", "expected an array");

    std::vector<ColInfo> colInfos;
    // The next free position for each type. Columns hp Int, name String and mp Int get nIdx 0, 0
    // and 1, so mp is the second entry of arrIntValues.
    int counts[7] = {};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Json& column = columns[i];
        const std::string where = "column " + std::to_string(i + 1);
        if (!column.is_object() || !column.contains("name") || !column["name"].is_string() ||
            !column.contains("type") || !column["type"].is_string() || column.size() != 2)
            fail(where, "expected {\"name\": ..., \"type\": ...}");
        ColInfo info;
        info.strName = column["name"].get<std::string>();
        info.type = TypeFromName(column["type"].get<std::string>());
        if (info.strName.empty() || info.strName == "id")
            fail(where, "a column needs a name other than \"id\"");
        // Has to come before the count below: Invalid is -1 and would index in front of the array.
        if (info.type == ETableValueType::Invalid)
            fail(where + " (" + info.strName + ")", "unknown type " + column["type"].get<std::string>());
        info.nIdx = counts[static_cast<int>(info.type)]++;
        colInfos.push_back(std::move(info));
    }

    const Json& rows = root.contains("rows") ? root["rows"] : Json();
    if (!rows.is_array())
        fail("rows", "expected an array");
    std::vector<RowData> rowData;
    rowData.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        // Messages count rows from 1; the id is added once it has been read.
        std::string where = "row " + std::to_string(i + 1);
        if (!row.is_object())
            fail(where, "expected an object of cells");
        if (!row.contains("id") || !IsInt(row["id"]))
            fail(where + ", column id", "expected an integer");
        RowData data;
        data.nID = row["id"].get<int>();
        where += " (id " + std::to_string(data.nID) + ")";
        // Walks the columns and not the row's keys, so that each array gets the order nIdx
        // expects, whatever order the row is written in.
        for (const ColInfo& column : colInfos) {
            const auto cell = row.find(column.strName);
            if (cell == row.end())
                fail(where + ", column " + column.strName, "missing");
            if (!AddCell(data, column.type, *cell))
                fail(where + ", column " + column.strName, Expected(column.type));
        }
        // All columns were found above, so a row with exactly one member more, its id, needs no
        // search for unknown keys. With two columns, a row of 4 members has one too many, and the
        // loop names it. A repeated column name can also make the counts differ; Setup refuses
        // that table later.
        if (row.size() != colInfos.size() + 1)
            for (const auto& item : row.items()) {
                const std::string& key = item.key();
                if (key != "id" && std::none_of(colInfos.begin(), colInfos.end(),
                                                [&key](const ColInfo& a_col) { return a_col.strName == key; }))
                    fail(where + ", column " + key, "no such column");
            }
        rowData.push_back(std::move(data));
    }

    auto table = std::make_unique<BaseTable>();
    // Set before Setup, because Index puts the name into its error messages.
    table->m_strName = a_path;
    table->Setup(std::move(colInfos), std::move(rowData));
    return table;
}

// The old contents are let go, not edited, so parts taken through Hold stay valid, while plain row
// and column pointers from earlier calls must no longer be used. Cells are not compared with
// columns here; CellIndex guards each read instead.
void BaseTable::Setup(std::vector<ColInfo> a_arrColInfos, std::vector<RowData> a_arrRowData) {
    auto contents = std::make_shared<Contents>(Contents{std::move(a_arrColInfos), std::move(a_arrRowData)});
    // Indexed before it replaces anything, so that a table refused for a repeated id stays as it was.
    Index(*contents);
    m_contents = std::move(contents);
}

// Both maps are built as locals and moved in only when no key is repeated, so a throw leaves the
// old index intact. With ids 7, 9 and 7 the third emplace fails and the error names row 3.
void BaseTable::Index(const Contents& a_contents) {
    std::map<std::string, std::size_t, std::less<>> columns;
    std::map<int, std::size_t> rows;
    for (std::size_t i = 0; i < a_contents.columns.size(); ++i)
        if (!columns.emplace(a_contents.columns[i].strName, i).second)
            throw AssetError(m_strName + ": column " + std::to_string(i + 1) + " (" + a_contents.columns[i].strName +
                             "): the name is repeated");
    for (std::size_t i = 0; i < a_contents.rows.size(); ++i)
        if (!rows.emplace(a_contents.rows[i].nID, i).second)
            throw AssetError(m_strName + ": row " + std::to_string(i + 1) + ", column id: the id " +
                             std::to_string(a_contents.rows[i].nID) + " is repeated");
    m_dictColInfo = std::move(columns);
    m_dictRowData = std::move(rows);
}

// Tests whether the address lies within the current row array. std::less orders even pointers into
// unrelated arrays, where the built-in < promises nothing. A row held from before the last Setup
// gives false.
bool BaseTable::Owns(const RowData* a_row) const {
    const std::vector<RowData>& rows = m_contents->rows;
    return a_row && !rows.empty() && std::less_equal<>()(rows.data(), a_row) &&
           std::less<>()(a_row, rows.data() + rows.size());
}

const RowData* BaseTable::GetTableRow(int a_nID) const {
    const auto found = m_dictRowData.find(a_nID);
    return found == m_dictRowData.end() ? nullptr : &m_contents->rows[found->second];
}

const ColInfo* BaseTable::GetColInfo(std::string_view a_strColName) const {
    const auto found = m_dictColInfo.find(a_strColName);
    return found == m_dictColInfo.end() ? nullptr : &m_contents->columns[found->second];
}

// a_size is the length of the row's array for a_type. The length test matters for a row from
// another table, or one given to Setup with fewer cells than columns. Asking for a Float from an
// Int column gives -1; nothing is converted.
int BaseTable::CellIndex(const RowData* a_row, std::string_view a_strColName, ETableValueType a_type,
                         std::size_t a_size) const {
    const ColInfo* column = GetColInfo(a_strColName);
    if (!a_row || !column || column->type != a_type || column->nIdx < 0 ||
        static_cast<std::size_t>(column->nIdx) >= a_size)
        return -1;
    return column->nIdx;
}

// A null row passes size 0 and comes back as -1, so a_row is read only when it is set. The other
// getters by row follow the same pattern.
int BaseTable::GetIntValue(const RowData* a_row, std::string_view a_strColName) const {
    const int at = CellIndex(a_row, a_strColName, ETableValueType::Int, a_row ? a_row->arrIntValues.size() : 0);
    return at < 0 ? 0 : a_row->arrIntValues[at];
}

bool BaseTable::GetBoolValue(const RowData* a_row, std::string_view a_strColName) const {
    const int at = CellIndex(a_row, a_strColName, ETableValueType::Bool, a_row ? a_row->arrBoolValues.size() : 0);
    // std::vector<bool> packs its bits, so indexing may give a proxy; the cast makes it a plain
    // bool.
    return at < 0 ? false : static_cast<bool>(a_row->arrBoolValues[at]);
}

float BaseTable::GetFloatValue(const RowData* a_row, std::string_view a_strColName) const {
    const int at = CellIndex(a_row, a_strColName, ETableValueType::Float, a_row ? a_row->arrFloatValues.size() : 0);
    return at < 0 ? 0.f : a_row->arrFloatValues[at];
}

std::string BaseTable::GetStringValue(const RowData* a_row, std::string_view a_strColName) const {
    const int at = CellIndex(a_row, a_strColName, ETableValueType::String, a_row ? a_row->arrStringValues.size() : 0);
    return at < 0 ? std::string() : a_row->arrStringValues[at];
}

const std::vector<int>* BaseTable::GetIntArrayValue(const RowData* a_row, std::string_view a_strColName) const {
    const int at =
        CellIndex(a_row, a_strColName, ETableValueType::IntArray, a_row ? a_row->arrIntArrayValues.size() : 0);
    // Null means that there is no such cell; an empty list gives a valid pointer to an empty
    // vector. The pointer lasts only as long as the contents it leads into, unless passed to Hold.
    return at < 0 ? nullptr : &a_row->arrIntArrayValues[at].arrValues;
}

const std::vector<float>* BaseTable::GetFloatArrayValue(const RowData* a_row, std::string_view a_strColName) const {
    const int at =
        CellIndex(a_row, a_strColName, ETableValueType::FloatArray, a_row ? a_row->arrFloatArrayValues.size() : 0);
    return at < 0 ? nullptr : &a_row->arrFloatArrayValues[at].arrValues;
}

const std::vector<std::string>* BaseTable::GetStringArrayValue(const RowData* a_row,
                                                               std::string_view a_strColName) const {
    const int at =
        CellIndex(a_row, a_strColName, ETableValueType::StringArray, a_row ? a_row->arrStringArrayValues.size() : 0);
    return at < 0 ? nullptr : &a_row->arrStringArrayValues[at].arrValues;
}

const RowData* BaseTable::FindRowLogged(int a_nID) const {
    const RowData* row = GetTableRow(a_nID);
    // Only a missing row is logged. A wrong column name or type gives the neutral value without a
    // message.
    if (!row)
        Logger::Error("表格【{0}】，不存在ID：{1}", m_strName, a_nID);
    return row;
}

// The row pointer selects the overload above, so this does not call itself. A missing row arrives
// there as null and gives 0.
int BaseTable::GetIntValue(int a_nID, std::string_view a_strColName) const {
    return GetIntValue(FindRowLogged(a_nID), a_strColName);
}
bool BaseTable::GetBoolValue(int a_nID, std::string_view a_strColName) const {
    return GetBoolValue(FindRowLogged(a_nID), a_strColName);
}
float BaseTable::GetFloatValue(int a_nID, std::string_view a_strColName) const {
    return GetFloatValue(FindRowLogged(a_nID), a_strColName);
}
// A missing row and an empty cell both give an empty string; GetTableRow tells them apart.
std::string BaseTable::GetStringValue(int a_nID, std::string_view a_strColName) const {
    return GetStringValue(FindRowLogged(a_nID), a_strColName);
}
const std::vector<int>* BaseTable::GetIntArrayValue(int a_nID, std::string_view a_strColName) const {
    return GetIntArrayValue(FindRowLogged(a_nID), a_strColName);
}
const std::vector<float>* BaseTable::GetFloatArrayValue(int a_nID, std::string_view a_strColName) const {
    return GetFloatArrayValue(FindRowLogged(a_nID), a_strColName);
}
// The list is not copied, so its pointer has the same lifetime as one from the getter by row.
const std::vector<std::string>* BaseTable::GetStringArrayValue(int a_nID, std::string_view a_strColName) const {
    return GetStringArrayValue(FindRowLogged(a_nID), a_strColName);
}

}  // namespace korvane
