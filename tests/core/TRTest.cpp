/*
 * Tests the TR text tables: Add reads an XML file through CoreAssets and fills the table of one
 * language, SetCurrent picks the table to read, and Value looks up a key and fills its
 * placeholders. The fixture serves files from memory, and the last test reads the sample folder on
 * disk. Both the tables and the record of loaded paths are static and outlast a test.
 */
#include <gtest/gtest.h>

#include "MemoryFiles.h"
#include "core/AppConst.h"
#include "core/CoreAssets.h"
#include "core/TR.h"

namespace korvane {
namespace {

// The texts are one table per language for the whole run, so each test uses files and keys of its own.
class Texts : public ::testing::Test {
protected:
    // MemoryFiles keeps raw pointers to files and reads, so a test can add files after the loader
    // has been built.
    Texts() : loader(std::make_unique<test::MemoryFiles>(&files, &reads)) { CoreAssets::SetLoader(&loader); }
    ~Texts() override {
        TR::Remove(TR::EType::CN);
        TR::Remove(TR::EType::EN);
        // The loader is a member of the fixture, so CoreAssets must drop its pointer before the
        // fixture is gone.
        CoreAssets::SetLoader(nullptr);
    }

    // Wraps the language sections in the declaration and root element that the test files share.
    static std::string Xml(const std::string& a_body) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><International>" + a_body + "</International>";
    }

    std::map<std::string, std::string> files;
    int reads = 0;
    AssetLoader loader;
};

TEST_F(Texts, TwoFilesFillOneLanguageAndTheFirstTextOfARepeatedKeyStays) {
    // The key ta.both repeats inside this file and again in b.xml; 甲, read first, must survive
    // both. The X element shows that only T elements become texts.
    files["a.xml"] = Xml(R"(<CN><T Key="ta.one" Value="一"/><T Key="ta.both" Value="甲"/><X Key="ta.x" Value="x"/>)"
                         R"(<T Key="ta.both" Value="乙"/></CN>)");
    files["b.xml"] = Xml(R"(<CN><T Key="ta.two" Value="二"/><T Key="ta.both" Value="丙"/></CN>)");
    EXPECT_TRUE(TR::Add("a.xml", TR::EType::CN));
    EXPECT_TRUE(TR::Add("b.xml", TR::EType::CN));
    TR::SetCurrent(TR::EType::CN);
    EXPECT_EQ(TR::Value("ta.one"), "一");
    EXPECT_EQ(TR::Value("ta.two"), "二");
    EXPECT_EQ(TR::Value("ta.both"), "甲");
    EXPECT_FALSE(TR::HasKey("ta.x"));
    // A key without a text comes back as itself.
    EXPECT_EQ(TR::Value("ta.missing"), "ta.missing");
}

TEST_F(Texts, APathLoadsOnceInARunWhateverTheLanguageAndAfterRemove) {
    files["c.xml"] = Xml(R"(<CN><T Key="tc" Value="中"/></CN><EN><T Key="tc" Value="en"/></EN>)");
    EXPECT_TRUE(TR::Add("c.xml", TR::EType::CN));
    // The file does have an EN section, but its path was used up by the CN call above.
    EXPECT_FALSE(TR::Add("c.xml", TR::EType::EN));
    TR::Remove(TR::EType::CN);
    // Remove empties the table without forgetting the path, so the texts of this file cannot be
    // loaded again in the run.
    EXPECT_FALSE(TR::Add("c.xml", TR::EType::CN));
    TR::SetCurrent(TR::EType::CN);
    EXPECT_FALSE(TR::HasKey("tc"));
    EXPECT_TRUE(TR::IsValid(TR::EType::CN));
}

TEST_F(Texts, FilesThatGiveNothingReturnFalse) {
    files["only-en.xml"] = Xml(R"(<EN><T Key="td" Value="d"/></EN>)");
    // The T element is never closed, so the file is not well-formed and its text must not reach
    // the table.
    files["broken.xml"] = "<International><CN><T Key=\"te\" Value=\"e\"></CN>";
    EXPECT_FALSE(TR::Add("only-en.xml", TR::EType::CN));
    EXPECT_FALSE(TR::Add("broken.xml", TR::EType::CN));
    EXPECT_FALSE(TR::Add("absent.xml", TR::EType::CN));
    TR::SetCurrent(TR::EType::CN);
    EXPECT_FALSE(TR::HasKey("td"));
    EXPECT_FALSE(TR::HasKey("te"));
}

TEST_F(Texts, FormattedValuesFillPlaceholdersAndMisfitsAreTheCallersError) {
    files["f.xml"] = Xml(R"(<EN><T Key="tf.score" Value="Score: {0}"/><T Key="tf.two" Value="{1} of {0}"/></EN>)");
    ASSERT_TRUE(TR::Add("f.xml", TR::EType::EN));
    TR::SetCurrent(TR::EType::EN);
    EXPECT_EQ(TR::Value("tf.score", 5), "Score: 5");
    // Arguments are numbered in call order: 10 fills {0} and "three" fills {1}, although {1}
    // stands first in the text.
    EXPECT_EQ(TR::Value("tf.two", 10, "three"), "three of 10");
    EXPECT_EQ(TR::ValueArgs("tf.two", std::vector<std::any>{std::any(std::string("a")), std::any(std::string("b"))}),
              "b of a");
    // An unknown key is returned without formatting, so its braces stay and the argument goes
    // unused.
    EXPECT_EQ(TR::Value("tf.missing {0}", 5), "tf.missing {0}");
    // The text needs {1} but just one argument is given; unlike Logger, which prints such an item
    // as it stands, TR throws.
    EXPECT_THROW(TR::Value("tf.two", 1), TextFormatError);
}

TEST(SampleTexts, TheSampleCarriesBothLanguages) {
    AssetLoader loader(std::make_unique<FolderFileSource>(std::string(KORVANE_SOURCE_DIR) + "/sample/Assets"));
    CoreAssets::SetLoader(&loader);
    const std::string path = std::string(AppConst::XmlAssetPaht) + "/Language";
    ASSERT_TRUE(TR::Add(path, TR::EType::CN));
    TR::SetCurrent(TR::EType::CN);
    EXPECT_EQ(TR::Value("welcome", "小明"), "欢迎，小明！");
    TR::Remove(TR::EType::CN);
    CoreAssets::SetLoader(nullptr);
}

}  // namespace
}  // namespace korvane
