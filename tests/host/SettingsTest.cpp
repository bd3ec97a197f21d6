/*
 * Checks how settings files are layered and refused: a later text replaces just the fields it
 * names, and a bad text raises a `SettingsError` that names the file and the field and leaves
 * earlier values in place.
 */
#include "host/Settings.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(Settings, LaterFilesOverrideFieldByField) {
    Settings settings;
    settings.MergeText(
        R"({"Updater": {"baseURL": "http://127.0.0.1:1/DLC/"}, "InitKorvane": {"param": 1, "debug": false}})",
        "settings.json");
    // Names `param` alone, so 1 becomes 0.25 while `debug` in the same section and `baseURL` in
    // another keep their first values.
    settings.MergeText(R"({"InitKorvane": {"param": 0.25}})", "override.json");
    EXPECT_EQ(settings.GetString("Updater", "baseURL"), "http://127.0.0.1:1/DLC/");
    EXPECT_FLOAT_EQ(settings.GetFloat("InitKorvane", "param", 0.5f), 0.25f);
    // The default passed is the opposite of the stored value, so falling back to it would fail
    // here; `usePdb` below is in neither text and does take its default.
    EXPECT_FALSE(settings.GetBool("InitKorvane", "debug", true));
    EXPECT_TRUE(settings.GetBool("InitKorvane", "usePdb", true));
    EXPECT_FALSE(settings.Has("HttpManager", "key"));
}

TEST(Settings, RefusesWhatItDoesNotKnowAndNamesIt) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[1, 2]", "not a JSON object"},
        {"{", "not JSON: line 1, column 2: syntax error"},
        {R"({"Updater": 3})", "Updater must be an object"},
        {R"({"Updater": {"baseUrl": "x"}})", "unknown setting Updater.baseUrl"},
        {R"({"Nobody": {"key": "x"}})", "unknown setting Nobody.key"},
        {R"({"InitKorvane": {"debug": 1}})", "InitKorvane.debug must be true or false"},
        {R"({"InitKorvane": {"language": 1.5}})", "InitKorvane.language must be a whole number"},
        {R"({"HttpManager": {"key": 7}})", "HttpManager.key must be a string"},
    };
    for (const auto& [text, message] : cases) {
        Settings settings;
        // Merged first so that there is a value to lose: the case that gives `key` the number 7
        // would show an overwrite.
        settings.MergeText(R"({"HttpManager": {"key": "kept"}})", "base.json");
        try {
            settings.MergeText(text, "bad.json");
            ADD_FAILURE() << "accepted " << text;
        } catch (const SettingsError& error) {
            // `rfind` from position 0 matches only at the start, so this is a prefix test and the
            // parser may add details after the expected words.
            EXPECT_EQ(std::string(error.what()).rfind("bad.json: " + message, 0), 0u) << error.what();
        }
        EXPECT_EQ(settings.GetString("HttpManager", "key"), "kept") << "a refused file changed nothing";
    }
}

}  // namespace
}  // namespace korvane
