/*
 * Checks loading, caching, parsing and reading of data tables and of the command table. One
 * fixture serves files from memory so that contents can change between loads, and another reads
 * the sample's real table from disk. Loaded tables stay cached until they are unloaded by name, so
 * both fixtures unload what they used while their loader still exists. The parsing tests call
 * Parse directly and need neither loader nor world.
 */
#include <gtest/gtest.h>

#include "MemoryFiles.h"
#include "core/AppConst.h"
#include "core/BaseTable.h"
#include "core/CoreAssets.h"
#include "core/JsonBase.h"
#include "engine/assets/FileSource.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

using test::MemoryFiles;

class TableLoading : public ::testing::Test {
protected:
    TableLoading() : loader(std::make_unique<MemoryFiles>(&files, &reads)) { CoreAssets::SetLoader(&loader); }
    ~TableLoading() override {
        // The caches outlive a test, so a table left here would be served to the next one in place
        // of its own file. Unloading comes before the loader is taken away.
        BaseTable::UnLoad("T");
        JsonBase::UnLoad();
        CoreAssets::SetLoader(nullptr);
    }

    std::map<std::string, std::string> files;
    int reads = 0;
    AssetLoader loader;
};

constexpr const char* kSmall = R"({"columns": [{"name": "hp", "type": "Int"}], "rows": [{"id": 7, "hp": 70}]})";

TEST_F(TableLoading, ASecondLoadIsServedFromTheCacheUntilUnloaded) {
    files["T.json"] = kSmall;
    BaseTable* first = BaseTable::Load("T");
    ASSERT_NE(first, nullptr);
    // The count is compared with itself and not with 1, so the test does not depend on how many
    // reads one load takes.
    const int readsAfterFirst = reads;
    EXPECT_EQ(BaseTable::Load("T"), first);
    EXPECT_EQ(reads, readsAfterFirst);
    EXPECT_EQ(first->GetTableName(), "T");

    BaseTable::UnLoad("T");
    // Unloading must release the asset as well as the parsed table. If either stayed, the load
    // below would still give 70 and not the 71 of the changed file.
    EXPECT_EQ(loader.GetLoadedCount(), 0u);
    files["T.json"] = R"({"columns": [{"name": "hp", "type": "Int"}], "rows": [{"id": 7, "hp": 71}]})";
    EXPECT_EQ(BaseTable::Load("T")->GetIntValue(7, "hp"), 71);
}

TEST_F(TableLoading, AMissingTableIsNullAndAMalformedOneNamesFileRowAndColumn) {
    // A missing file gives null, while a file that is there but malformed throws. Unloading a name
    // that never loaded has to pass quietly.
    EXPECT_EQ(BaseTable::Load("Nothing"), nullptr);
    BaseTable::UnLoad("Nothing");

    files["T.json"] = R"({"columns": [{"name": "hp", "type": "Int"}], "rows": [{"id": 7, "hp": "many"}]})";
    try {
        BaseTable::Load("T");
        // Reached when nothing was thrown. FAIL returns from the test, so the reload below is not
        // tried.
        FAIL() << "a bad cell loaded";
    } catch (const AssetError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("T.json"), std::string::npos) << text;
        // Messages count rows from 1, so the first row is "row 1" although its index is 0 and its
        // id is 7.
        EXPECT_NE(text.find("row 1"), std::string::npos) << text;
        EXPECT_NE(text.find("column hp"), std::string::npos) << text;
    }
    // Nothing was cached: once the file is mended, the table loads.
    files["T.json"] = kSmall;
    EXPECT_NE(BaseTable::Load("T"), nullptr);
}

TEST_F(TableLoading, TheCommandTableMapsNamesToIdsAndUnknownNamesToZero) {
    files[std::string(AppConst::CmdAssetPath) + ".json"] =
        R"({"commands": [{"name": "LoginReq", "id": 1001}, {"name": "LoginRsp", "id": 1002}]})";
    JsonBase* commands = JsonBase::Load();
    ASSERT_NE(commands, nullptr);
    EXPECT_EQ(JsonBase::Load(), commands);
    EXPECT_EQ(commands->GetCmdID("LoginRsp"), 1002);
    // Names are matched with their case. An unknown name gives 0, so a command whose id is 0 could
    // not be told from a missing one.
    EXPECT_EQ(commands->GetCmdID("loginrsp"), 0);
    EXPECT_EQ(commands->GetCmdID(""), 0);
}

TEST(TableParsing, RejectsEachKindOfMalformedTableNamingWhere) {
    struct Case {
        const char* text;
        // Part of the message that must appear, not the whole of it, so wording around it may
        // change.
        const char* where;
    };
    // Rows and columns are counted from 1, and a row's id joins the message once it has been read:
    // "row 1 (id 1)", but "row 1, column id" when the id itself is missing. The value 4294967296
    // is 2 to the power 32; narrowed to 32 bits it would become 0, so it must be refused as a
    // non-integer is.
    const Case cases[] = {
        {R"({"columns": [{"name": "a", "type": "Int"}], "rows": [{"id": 1, "a": 1}, {"id": 1, "a": 2}]})",
         "row 2, column id: the id 1 is repeated"},
        {R"({"columns": [{"name": "a", "type": "Int"}, {"name": "a", "type": "Bool"}], "rows": []})",
         "column 2 (a): the name is repeated"},
        {R"({"columns": [{"name": "a", "type": "Int"}], "rows": [{"id": 1}]})", "row 1 (id 1), column a: missing"},
        {R"({"columns": [{"name": "a", "type": "Int"}], "rows": [{"id": 1, "a": 1, "b": 2}]})",
         "row 1 (id 1), column b: no such column"},
        {R"({"columns": [{"name": "a", "type": "Int"}], "rows": [{"id": 1, "a": 4294967296}]})",
         "column a: expected an integer"},
        {R"({"columns": [{"name": "a", "type": "Int"}], "rows": [{"id": 1, "a": 1.5}]})",
         "column a: expected an integer"},
        {R"({"columns": [{"name": "a", "type": "IntArray"}], "rows": [{"id": 1, "a": [1, "2"]}]})",
         "column a: expected an array of integers"},
        {R"({"columns": [{"name": "a", "type": "Bool"}], "rows": [{"id": 1, "a": 1}]})",
         "column a: expected true or false"},
        {R"({"columns": [{"name": "a", "type": "Long"}], "rows": []})", "column 1 (a): unknown type Long"},
        {R"({"columns": [{"name": "a", "type": "Int"}], "rows": [{"a": 1}]})", "row 1, column id"},
        {R"({"columns": [], "rows": [], "extra": 1})", "extra: unknown key"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"columns": [{"name": "a", "type": "Int"}], "rows": [{"id": 1, "a": 1, "a": 2}]})",
         "the key \"a\" appears twice"},
    };
    for (const Case& c : cases) {
        try {
            BaseTable::Parse("Bad.json", c.text);
            // Unlike FAIL, this records the failure without leaving the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const AssetError& error) {
            const std::string text = error.what();
            // Searching backwards from position 0 can match at the start alone, so this checks
            // that the message begins with the file name.
            EXPECT_EQ(text.rfind("Bad.json: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.where), std::string::npos) << text << "\nwanted: " << c.where;
        }
    }
}

TEST(TableParsing, RejectsARepeatedCommandName) {
    EXPECT_THROW(JsonBase::Parse("Cmd.json", R"({"commands": [{"name": "A", "id": 1}, {"name": "A", "id": 2}]})"),
                 AssetError);
    // An id written as a string is refused and not converted, even when it reads as a number.
    EXPECT_THROW(JsonBase::Parse("Cmd.json", R"({"commands": [{"name": "A", "id": "1"}]})"), AssetError);
    // JSON keeps the last of two equal keys: the id typed first would be lost without a word.
    try {
        JsonBase::Parse("Cmd.json", R"({"commands": [{"name": "A", "id": 1, "id": 2}]})");
        ADD_FAILURE() << "an entry naming its id twice loaded";
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("Cmd.json"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("\"id\""), std::string::npos) << error.what();
    }
}

// The sample's table, read the way a script reads it, through the loader the world runs.
class SampleTable : public ::testing::Test {
protected:
    SampleTable() : loader(std::make_unique<FolderFileSource>(std::string(KORVANE_SOURCE_DIR) + "/sample/Assets")) {
        // The call names no world, so world is declared before loader and already exists here. The
        // table can be loaded only after this.
        loader.AttachToWorld();
        table = BaseTable::Load(path);
    }
    // The cached table is dropped while the loader and the world are still alive, since members
    // are destroyed after this body.
    ~SampleTable() override { BaseTable::UnLoad(path); }

    const std::string path = std::string(AppConst::TableAssetPath) + "/Hero";
    World world;
    AssetLoader loader;
    BaseTable* table = nullptr;
};

TEST_F(SampleTable, EveryColumnTypeReadsBackItsCell) {
    // The assertion ends the test at once, because the lines below go through the pointer.
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetRowData().size(), 3u);
    // Rows keep the order of the file, so index 1 holds id 2. An index is not an id.
    EXPECT_EQ(table->GetRowData()[1].nID, 2);
    const RowData* knight = table->GetTableRow(1);
    EXPECT_EQ(table->GetStringValue(knight, "name"), "Knight");
    EXPECT_EQ(table->GetIntValue(knight, "hp"), 1200);
    // The getters take either a row or a row id. The id form looks the row up on each call, the
    // row form skips that.
    EXPECT_FLOAT_EQ(table->GetFloatValue(2, "speed"), 5.25f);
    EXPECT_TRUE(table->GetBoolValue(2, "ranged"));
    EXPECT_FALSE(table->GetBoolValue(1, "ranged"));
    ASSERT_NE(table->GetIntArrayValue(1, "skills"), nullptr);
    EXPECT_EQ(*table->GetIntArrayValue(1, "skills"), (std::vector<int>{101, 102}));
    EXPECT_EQ(*table->GetStringArrayValue(1, "tags"), (std::vector<std::string>{"melee", "tank"}));
    EXPECT_EQ(*table->GetFloatArrayValue(1, "growth"), (std::vector<float>{1.5f, 2.f}));
    // An empty cell gives a pointer to an empty array, whereas an unknown row or a column of
    // another type gives null. Callers must test the pointer before using it.
    EXPECT_TRUE(table->GetIntArrayValue(3, "skills")->empty());
    // The cell's own array, not a copy.
    EXPECT_EQ(table->GetStringArrayValue(knight, "tags"), table->GetStringArrayValue(knight, "tags"));
}

TEST_F(SampleTable, QuestionsWithoutAnAnswerGiveNeutralValues) {
    ASSERT_NE(table, nullptr);
    const RowData* knight = table->GetTableRow(1);
    EXPECT_EQ(table->GetTableRow(7), nullptr);
    // A neutral value looks the same as a stored one: 0 may mean no such row or a cell holding 0.
    // Where that matters, GetTableRow tells them apart by returning null.
    EXPECT_EQ(table->GetIntValue(7, "hp"), 0);
    EXPECT_EQ(table->GetStringValue(7, "name"), "");
    EXPECT_EQ(table->GetIntArrayValue(7, "skills"), nullptr);
    EXPECT_EQ(table->GetIntValue(nullptr, "hp"), 0);
    EXPECT_EQ(table->GetIntValue(knight, "nope"), 0);
    // A getter of another type than the column's.
    EXPECT_EQ(table->GetIntValue(knight, "name"), 0);
    EXPECT_FALSE(table->GetBoolValue(knight, "hp"));
    EXPECT_EQ(table->GetStringArrayValue(knight, "skills"), nullptr);

    // A row produced elsewhere that lacks cells of a column's type.
    BaseTable made;
    // A column's number is its place among the row's cells of the same type. Row 5 has a single
    // integer, so "hp" at place 0 reads 10, while "far" at place 3 lies past the end and must give
    // 0 without reading there.
    made.Setup({{0, "hp", ETableValueType::Int}, {3, "far", ETableValueType::Int}}, {{5, {10}}});
    EXPECT_EQ(made.GetIntValue(5, "hp"), 10);
    EXPECT_EQ(made.GetIntValue(5, "far"), 0);
}

}  // namespace
}  // namespace korvane
