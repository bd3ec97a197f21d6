#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace korvane {

/// The type of a table column.
enum class ETableValueType {
    Invalid = -1,
    Int = 0,
    Float = 1,
    String = 2,
    IntArray = 3,
    FloatArray = 4,
    StringArray = 5,
    Bool = 6,
};

struct IntArray {
    std::vector<int> arrValues;
};
struct FloatArray {
    std::vector<float> arrValues;
};
struct StringArray {
    std::vector<std::string> arrValues;
};

/// One column: `nIdx` is its place among the row's cells of the same type.
struct ColInfo {
    int nIdx = 0;
    std::string strName;
    ETableValueType type = ETableValueType::Invalid;
};

/// One row: its id, and its cells grouped by type, each group in column order.
struct RowData {
    int nID = 0;
    std::vector<int> arrIntValues;
    std::vector<float> arrFloatValues;
    std::vector<std::string> arrStringValues;
    std::vector<IntArray> arrIntArrayValues;
    std::vector<FloatArray> arrFloatArrayValues;
    std::vector<StringArray> arrStringArrayValues;
    std::vector<bool> arrBoolValues;
};

/// A data table: typed columns and rows by id, read by the script module. Loaded tables are cached
/// by path until unloaded. The file form is described in docs/formats.md.
///
/// Every getter answers a question it cannot answer (no such row, no such column, a column of
/// another type, a row without that cell) with its neutral value: 0, false, "" or null.
class BaseTable final : public Asset {
public:
    static constexpr const char* kAssetKind = "BaseTable";

    /// The cached table of the path, loading it on first use; null when the path names no table
    /// (that answer is cached too). Throws `AssetError`, naming the file, row and column, for a
    /// file that is not a well-formed table; nothing is cached then.
    static BaseTable* Load(const std::string& a_strPath);
    static void UnLoad(const std::string& a_strPath);

    /// Reads the file form; throws `AssetError` naming `a_path`, the row and the column.
    static std::unique_ptr<BaseTable> Parse(const std::string& a_path, std::string_view a_text);

    void Setup(std::vector<ColInfo> a_arrColInfos, std::vector<RowData> a_arrRowData);

    const RowData* GetTableRow(int a_nID) const;
    const std::vector<RowData>& GetRowData() const { return m_contents->rows; }
    const std::vector<ColInfo>& GetColInfos() const { return m_contents->columns; }
    const ColInfo* GetColInfo(std::string_view a_strColName) const;
    const std::string& GetTableName() const { return m_strName; }

    int GetIntValue(const RowData* a_row, std::string_view a_strColName) const;
    bool GetBoolValue(const RowData* a_row, std::string_view a_strColName) const;
    float GetFloatValue(const RowData* a_row, std::string_view a_strColName) const;
    std::string GetStringValue(const RowData* a_row, std::string_view a_strColName) const;
    /// The cell's own array, the same one on every call.
    const std::vector<int>* GetIntArrayValue(const RowData* a_row, std::string_view a_strColName) const;
    const std::vector<float>* GetFloatArrayValue(const RowData* a_row, std::string_view a_strColName) const;
    const std::vector<std::string>* GetStringArrayValue(const RowData* a_row, std::string_view a_strColName) const;

    // By id: a missing row is logged with the table's path and the id.
    int GetIntValue(int a_nID, std::string_view a_strColName) const;
    bool GetBoolValue(int a_nID, std::string_view a_strColName) const;
    float GetFloatValue(int a_nID, std::string_view a_strColName) const;
    std::string GetStringValue(int a_nID, std::string_view a_strColName) const;
    const std::vector<int>* GetIntArrayValue(int a_nID, std::string_view a_strColName) const;
    const std::vector<float>* GetFloatArrayValue(int a_nID, std::string_view a_strColName) const;
    const std::vector<std::string>* GetStringArrayValue(int a_nID, std::string_view a_strColName) const;

    /// `a_part`, a row, a column, a cell or a list of them read from this table (or null), held so
    /// that it outlives a later `Setup` and the table itself: what a script keeps of a table stays
    /// as it was read.
    template <class T>
    std::shared_ptr<const T> Hold(const T* a_part) const {
        return a_part ? std::shared_ptr<const T>(m_contents, a_part) : nullptr;
    }
    /// True when `a_row` is one of the rows this table holds now.
    bool Owns(const RowData* a_row) const;

private:
    /// What `Setup` replaces as a whole, so that what was read from the old one can outlive it.
    struct Contents {
        std::vector<ColInfo> columns;
        std::vector<RowData> rows;
    };

    /// Builds the id and name maps; throws `AssetError` for a repeated id or column name.
    void Index(const Contents& a_contents);
    /// The column's index among the row's cells of its type, when the column exists and has that
    /// type and the row holds that many cells; else -1.
    int CellIndex(const RowData* a_row, std::string_view a_strColName, ETableValueType a_type,
                  std::size_t a_size) const;
    const RowData* FindRowLogged(int a_nID) const;

    std::shared_ptr<const Contents> m_contents = std::make_shared<const Contents>();
    std::string m_strName;
    std::map<int, std::size_t> m_dictRowData;
    std::map<std::string, std::size_t, std::less<>> m_dictColInfo;
};

}  // namespace korvane
