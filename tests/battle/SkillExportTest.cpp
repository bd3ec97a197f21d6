/*
 * Checks the exporters that turn authored skills into a JSON file and a Lua file. RichSkills
 * supplies skills that reach the writers' branches; the tests parse the JSON, run the Lua in a
 * real script domain, and compare the two by content and by order. Others cover exact bytes,
 * refused set names, failed exports that must leave old files alone, and the locale. The last
 * group loads the sample's authored assets and compares a fresh export with the files stored
 * beside them.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <locale>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/skill/SkillPhrase.h"
#include "battle/skill/SkillTypes.h"
#include "battle/tools/SkillDataToJson.h"
#include "battle/tools/SkillJsonWriter.h"
#include "battle/tools/SkillLuaWriter.h"
#include "battle/tools/SkillRecordWriter.h"
#include "battle/tools/SkillSetExport.h"
#include "battle/tools/UpdateSkillData.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/scene/TypeRegistry.h"
#include "script/ScriptDomain.h"
#include "update/TempFolder.h"

namespace korvane {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;
using Json = nlohmann::ordered_json;

// SkillSetExport::Run puts this byte-order mark before the text it writes. The ToText functions do
// not, so a test that writes their result itself has to add it.
constexpr const char* kBom = "\xEF\xBB\xBF";

// Members not set here keep their defaults, and several expectations below rest on those defaults.
Phrase MakePhrase(int a_id, EPhraseType a_type, int a_startTime = 0) {
    Phrase phrase;
    phrase.id = a_id;
    phrase.phraseType = a_type;
    phrase.startTime = a_startTime;
    return phrase;
}

/// One skill with every kind of phrase the exporters write, and the branches that change members:
/// each area of a target logic, the three target types, both bullet flights, both hit effects.
using Skills = std::vector<std::unique_ptr<SkillPhrase>>;

// The tests address these phrases by position as well as by id, so inserting or moving one shifts
// their indices. Of the eight phrases of the first skill the JSON file keeps six, because Summon
// and ShakeCamera are not written; the sound, eighth by id, therefore ends up at index 5.
Skills RichSkills() {
    Skills skills;
    skills.push_back(std::make_unique<SkillPhrase>());
    skills.push_back(std::make_unique<SkillPhrase>());
    // Both skills are already in the vector, and each has its own allocation, so the references
    // stay valid.
    SkillPhrase& first = *skills[0];
    first.id = 7;
    first.limitTime = 900;
    first.range = -1;
    first.areaType = SkillAreaType::Circle;
    first.radius = 1200;
    first.rectWidth = 99;  // not the area's member: left out
    first.phrases.push_back(MakePhrase(1, EPhraseType::PlayAct));
    Phrase rectHit = MakePhrase(2, EPhraseType::DoHit, 100);
    rectHit.hit.hitEffect = EHitEffect::Frame;
    // Quotes, a backslash, a line break and a character of three bytes, so that quoting is tried
    // inside a whole file and not only on its own.
    rectHit.hit.frameHit.path = "Fx/\"odd\" \\ name\n\xE7\x81\xAB";
    rectHit.hit.frameHit.lifeTime = 300;
    rectHit.hit.targetLogic.skillTargetType = ESkillTargetType::Common;
    rectHit.hit.targetLogic.cpType = ETargetCentralPointType::Point;
    rectHit.hit.targetLogic.skillAreaType = SkillAreaType::Rect;
    rectHit.hit.targetLogic.rectWidth = 400;
    rectHit.hit.targetLogic.rectHeight = 800;
    // Two relations here and one in the next hit, while this one leaves the special types empty,
    // so lists of length zero, one and two are all written.
    rectHit.hit.targetLogic.campRelations = {ECampRelationShip::Enemy, ECampRelationShip::Scene};
    first.phrases.push_back(rectHit);
    Phrase circleHit = MakePhrase(3, EPhraseType::DoHit, 150);
    circleHit.hit.targetLogic.skillTargetType = ESkillTargetType::Common;
    circleHit.hit.targetLogic.skillAreaType = SkillAreaType::Circle;
    circleHit.hit.targetLogic.circleR = 650;
    circleHit.hit.targetLogic.rectWidth = 5;  // not the area's member: left out
    circleHit.hit.targetLogic.campRelations = {ECampRelationShip::Enemy};
    circleHit.hit.targetLogic.targetSpecialTypes = {ETargetSpecialType::Alive, ETargetSpecialType::NearestOne};
    first.phrases.push_back(circleHit);
    Phrase plainHit = MakePhrase(4, EPhraseType::DoHit, 160);
    plainHit.hit.hitEffect = EHitEffect::None;
    first.phrases.push_back(plainHit);
    Phrase oddHit = MakePhrase(5, EPhraseType::DoHit, 170);
    // None is 0 and Common is 1. The value 5 is neither, and it is the one place where the two
    // files differ in a type.
    oddHit.hit.targetLogic.skillTargetType = static_cast<ESkillTargetType>(5);
    first.phrases.push_back(oddHit);
    first.phrases.push_back(MakePhrase(6, EPhraseType::Summon));
    Phrase sound = MakePhrase(8, EPhraseType::PlaySound, 200);
    sound.skillSound.id = 31;
    sound.skillSound.volume = 70;
    first.phrases.push_back(sound);
    first.phrases.push_back(MakePhrase(9, EPhraseType::ShakeCamera));

    SkillPhrase& second = *skills[1];
    second.id = 8;
    second.areaType = SkillAreaType::Sector;
    second.rot = 45;
    Phrase frames = MakePhrase(1, EPhraseType::PlayEffectFrames);
    frames.skillEffectFrame.path = "Fx/Frames";
    frames.skillEffectFrame.loop = true;
    second.phrases.push_back(frames);
    Phrase particles = MakePhrase(2, EPhraseType::PlayEffectPar);
    particles.skillEffectPar.lifeTime = 250;
    // Set on purpose although it is not exported: the JSON test expects no path for particles.
    particles.skillEffectPar.path = "Fx/Par";
    second.phrases.push_back(particles);
    Phrase line = MakePhrase(3, EPhraseType::FireBullet, 300);
    line.skillFireBullet.bulletType = EBulletType::Normal;
    line.skillFireBullet.bulletFlyType = EBulletFlyType::Line;
    line.skillFireBullet.bulletId = 3001;
    line.skillFireBullet.gravity = 40;  // no gravity on a straight line
    // 0.5 and -2.25 are exact in binary and 0.1 is not, so the last shows whether a float is
    // written in its shortest form.
    line.skillFireBullet.startPos = {0.5f, -2.25f, 0.1f};
    line.skillFireBullet.hitEffect = EHitEffect::Par;
    second.phrases.push_back(line);
    Phrase arc = MakePhrase(4, EPhraseType::FireBullet, 320);
    arc.skillFireBullet.bulletFlyType = EBulletFlyType::Parabola;
    arc.skillFireBullet.gravity = 40;
    // Small enough that a writer with a fixed number of decimals would turn it into zero.
    arc.skillFireBullet.rotation = {0, 90, 1e-7f};
    arc.skillFireBullet.hitEffect = EHitEffect::Frame;
    arc.skillFireBullet.frameHit.path = "Fx/Boom";
    second.phrases.push_back(arc);
    Phrase state = MakePhrase(5, EPhraseType::ChangeState, 400);
    state.eActorState = EActorState::Sprint;
    second.phrases.push_back(state);
    return skills;
}

// The pointers do not own the skills, so the vector passed in has to outlive the result.
std::vector<const SkillPhrase*> Pointers(const Skills& a_skills) {
    std::vector<const SkillPhrase*> result;
    for (const auto& skill : a_skills)
        result.push_back(skill.get());
    return result;
}

// The ordered JSON type keeps members as they stand in the text, so this gives the order in the
// file. The plain type would sort them.
std::vector<std::string> Keys(const Json& a_object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : a_object.items())
        keys.push_back(key);
    return keys;
}

using Names = std::vector<std::string>;

TEST(SkillExport, TextsAreQuotedAsEachLanguageReadsThem) {
    // The last text has four bytes: 1, the digit 7, 31 and 127. The literal is split because a hex
    // escape would take in the 7. Lua's decimal escapes are padded to three digits for a like
    // reason: \17 would be one character, while \0017 is the character 1 and a digit. JSON may
    // hold byte 127 as it is; the Lua writer escapes it.
    const struct {
        std::string_view text;
        const char* json;
        const char* lua;
    } cases[] = {
        {"火球 \"big\"", R"("火球 \"big\"")", R"("火球 \"big\"")"},
        {"a\\b\n\r\t", R"("a\\b\n\r\t")", R"("a\\b\n\r\t")"},
        {std::string_view("\x01"
                          "7\x1f\x7f",
                          4),
         "\"\\u00017\\u001f\x7f\"", R"("\0017\031\127")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SkillJsonWriter::Quote(c.text), c.json);
        EXPECT_EQ(SkillLuaWriter::Quote(c.text), c.lua);
    }
}

TEST(SkillExport, JsonIsStrictJsonWithEachPhraseKindsMembersInOrder) {
    const Skills skills = RichSkills();
    SkillData set;
    set.name = "Kn\"ight";
    const Json json = Json::parse(SkillDataToJson::ToText(set, Pointers(skills)));  // throws on any flaw
    ASSERT_EQ(Keys(json), Names{"Kn\"ight"});
    const Json& elements = json["Kn\"ight"];
    ASSERT_EQ(elements.size(), 2u);

    // The kind of area decides which size member is written: a circle has radius, a sector has
    // rot. The rectWidth of 99 set on the circle must not appear.
    EXPECT_EQ(Keys(elements[0]), (Names{"id", "limitTime", "cd", "range", "areaType", "radius", "vSpeed", "phrases"}));
    EXPECT_EQ(Keys(elements[1]), (Names{"id", "limitTime", "cd", "range", "areaType", "rot", "vSpeed", "phrases"}));
    EXPECT_EQ(elements[0]["range"], -1);
    EXPECT_EQ(elements[0]["areaType"], 1);

    const Json& phrases = elements[0]["phrases"];
    // Asserted before the phrases are taken by index. A phrase that is not exported leaves no gap,
    // so later ones move up.
    ASSERT_EQ(phrases.size(), 6u) << "Summon and ShakeCamera are left out";
    EXPECT_EQ(Keys(phrases[0]), (Names{"id", "startTime", "type"}));
    EXPECT_EQ(Keys(phrases[1]), (Names{"id", "startTime", "type", "hitEffectType", "effect", "targetLogic"}));
    EXPECT_EQ(phrases[1]["effect"],
              (Json{{"path", "Fx/\"odd\" \\ name\n\xE7\x81\xAB"}, {"loop", false}, {"lifeTime", 300}}));
    EXPECT_EQ(Keys(phrases[1]["targetLogic"]), (Names{"type", "cpType", "skillAreaType", "actionRange", "rectWidth",
                                                      "rectHeight", "campRelations", "targetSpecialTypes"}));
    // Enumerations are written as numbers, here Enemy as 2 and Scene as 4.
    EXPECT_EQ(phrases[1]["targetLogic"]["campRelations"], (Json{2, 4}));
    // An empty list is still written, as an empty array and not as an empty object or a missing
    // member.
    EXPECT_EQ(phrases[1]["targetLogic"]["targetSpecialTypes"], Json::array());
    EXPECT_EQ(Keys(phrases[2]["targetLogic"]), (Names{"type", "cpType", "skillAreaType", "actionRange", "circleR",
                                                      "campRelations", "targetSpecialTypes"}));
    EXPECT_EQ(phrases[2]["targetLogic"]["targetSpecialTypes"], (Json{0, 4}));
    EXPECT_EQ(phrases[2]["effect"], (Json{{"loop", false}, {"lifeTime", 0}})) << "a hit shows particles by default";
    // With no hit effect the whole effect member is left out, while its type is still written.
    EXPECT_EQ(Keys(phrases[3]), (Names{"id", "startTime", "type", "hitEffectType", "targetLogic"}));
    EXPECT_EQ(phrases[3]["targetLogic"], (Json{{"type", 0}}));
    EXPECT_EQ(phrases[4]["targetLogic"], Json::object()) << "a target type that is neither None nor Common";
    EXPECT_EQ(phrases[5], (Json{{"id", 8}, {"startTime", 200}, {"type", 6}, {"sound", {{"id", 31}, {"volume", 70}}}}));

    const Json& second = elements[1]["phrases"];
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[0]["effect"], (Json{{"path", "Fx/Frames"}, {"loop", true}, {"lifeTime", 0}}));
    EXPECT_EQ(second[1]["effect"], (Json{{"loop", false}, {"lifeTime", 250}})) << "no path for particles";
    // The members both flights share, in file order. The parabola adds gravity right after speed;
    // the straight line has no such member even though its phrase sets one.
    const Names bulletBase{"bulletType",     "bulletFlyType", "bulletAction", "width",    "place", "actionRange",
                           "parabolaHeight", "startPos",      "scale",        "rotation", "speed"};
    Names lineKeys = bulletBase;
    lineKeys.insert(lineKeys.end(), {"hitEffectType", "effect", "product", "productCount"});
    Names arcKeys = bulletBase;
    arcKeys.insert(arcKeys.end(), {"gravity", "hitEffectType", "effect", "product", "productCount"});
    EXPECT_EQ(Keys(second[2]["bullet"]), lineKeys);
    EXPECT_EQ(Keys(second[3]["bullet"]), arcKeys);
    // In the JSON file the bullet's id stands under the name place.
    EXPECT_EQ(second[2]["bullet"]["place"], 3001);
    // The shortest decimal that reads back as the same float.
    EXPECT_EQ(second[2]["bullet"]["startPos"], (Json{{"x", 0.5}, {"y", -2.25}, {"z", 0.1}}));
    // The line above compares with the double 0.1. The float widened to double is about
    // 0.100000001, so writing that would fail there even though it would pass here.
    EXPECT_EQ(second[2]["bullet"]["startPos"]["z"].get<float>(), 0.1f);
    EXPECT_EQ(second[2]["bullet"]["scale"], (Json{{"x", 1}, {"y", 1}, {"z", 1}}));
    // Must survive as a very small number and not be rounded away.
    EXPECT_EQ(second[3]["bullet"]["rotation"]["z"].get<float>(), 1e-7f);
    EXPECT_EQ(second[3]["bullet"]["effect"]["path"], "Fx/Boom");
    // This kind of phrase starts with its state and carries no id, unlike the others.
    EXPECT_EQ(second[4], (Json{{"state", 10}, {"type", 14}, {"startTime", 400}})) << "no id on a change of state";
}

/// The tables `SkillManager:SetEffect` received, as JSON with the Lua file's own names, so that they
/// can be set beside the JSON file. The enumerations are the battle logic's numbers.
constexpr const char* kLuaPrelude = R"lua(
EPhraseType = {PlayAct = 1, DoHit = 2, PlayEffectSpine = 3, PlayEffectFrames = 4, PlayEffectPar = 5, PlaySound = 6,
               FireBullet = 7, ShakeCamera = 8, Summon = 9, PlaySceneEffectPar = 10, PlaySceneEffectSpine = 11,
               SendMsg = 13, ChangeState = 14}
SkillAreaType = {Rect = 0, Circle = 1, Sector = 2}
EHitEffect = {None = 0, Spine = 1, Par = 2, Frame = 3}
ESkillTargetType = {None = 0, Common = 1}
ETargetCentralPointType = {Self = 0, Point = 1}
ECampRelationShip = {All = 0, Friend = 1, Enemy = 2, Neutral = 3, Scene = 4}
ETargetSpecialType = {Alive = 0, Dead = 1, ExceptSelf = 2, RandomOne = 3, NearestOne = 4, FarthestOne = 5}
EBulletType = {Place = 0, Normal = 1, Through = 2, Explosion = 3, FinalExplosion = 4, CreateItem = 5}
EBulletFlyType = {None = 0, Line = 1, Parabola = 2, Vertical = 3}
EBulletAction = {Bomb = 0, Actor = 1}
EActorState = {Idle = 0, Move = 1, Jump = 6, Sprint = 10}

local received = {}
SkillManager = {}
function SkillManager:SetEffect(effect) received[#received + 1] = effect end

local escapes = {['"'] = '\\"', ['\\'] = '\\\\', ['\n'] = '\\n', ['\r'] = '\\r', ['\t'] = '\\t'}
local function quote(text)
  return '"' .. (text:gsub('[%c"\\]', function(c) return escapes[c] or string.format("\\u%04x", c:byte()) end)) .. '"'
end
local function encode(value)
  if type(value) == "string" then return quote(value) end
  if type(value) ~= "table" then return tostring(value) end
  local parts = {}
  if #value > 0 or next(value) == nil then
    for _, item in ipairs(value) do parts[#parts + 1] = encode(item) end
    return "[" .. table.concat(parts, ",") .. "]"
  end
  for key, item in pairs(value) do parts[#parts + 1] = quote(key) .. ":" .. encode(item) end
  return "{" .. table.concat(parts, ",") .. "}"
end
function Received() return encode(received) end
)lua";

std::string RunLuaFile(const std::filesystem::path& a_file) {
    // A new domain for each call, so tables received in an earlier run cannot mix with these.
    ScriptDomain domain;
    // Has to run first: the exported file refers to the enumerations and to SkillManager as
    // globals while it executes. The path then goes in as a long-bracket string, where backslashes
    // and quotes need no escaping.
    domain.Run(kLuaPrelude, "prelude");
    // Lua's own file loader, as the script module's is: it steps over the byte-order mark.
    domain.Run("dofile([==[" + a_file.string() + "]==])", "run");
    return domain.Function<std::string()>("Received")();
}

/// The names of every member in the order written: object keys depth first, as the Lua file lists them.
void CollectNames(const Json& a_value, Names& a_names) {
    // A name goes in before the names inside its value, and array items add none of their own:
    // {"a": {"b": 1}, "c": 2} gives a, b, c.
    if (a_value.is_object()) {
        for (const auto& [key, value] : a_value.items()) {
            a_names.push_back(key);
            CollectNames(value, a_names);
        }
    } else if (a_value.is_array()) {
        for (const Json& item : a_value)
            CollectNames(item, a_names);
    }
}

/// What the JSON file holds and the Lua file does not: the bullet's "place", and the type of a target
/// logic that is neither None nor Common, which the Lua file writes and the JSON file leaves out.
void DropJsonOnlyMembers(nlohmann::json& a_value) {
    if (a_value.is_object()) {
        // Erased before the loop starts, because removing a member during the walk would
        // invalidate its iterators. The missing type is not handled here; the test adds it to the
        // JSON side itself.
        a_value.erase("place");
        for (auto& [key, item] : a_value.items())
            DropJsonOnlyMembers(item);
    } else if (a_value.is_array()) {
        for (auto& item : a_value)
            DropJsonOnlyMembers(item);
    }
}

// Compares the two exports twice. First the Lua file is run and its tables are compared by
// content; then the names are picked out of the Lua text and compared by order. The second step is
// needed because a Lua table does not keep the order its members were written in.
TEST(SkillExport, LuaTablesRunAndHoldWhatTheJsonFileHolds) {
    const Skills skills = RichSkills();
    TempFolder folder;
    const std::filesystem::path luaFile = folder / "Rich.lua";
    // The mark is added so that the file looks as the exporter would leave it, and the Lua loader
    // has to step over it.
    WriteText(luaFile, kBom + UpdateSkillData::ToText(Pointers(skills)));
    SkillData set;
    set.name = "Rich";
    // Taking the member "Rich" removes the outer object, which the Lua side does not have, and
    // leaves the array of skills.
    nlohmann::json fromJson = nlohmann::json::parse(SkillDataToJson::ToText(set, Pointers(skills)))["Rich"];
    DropJsonOnlyMembers(fromJson);
    // Index 4 is the hit whose target type is 5. Lua writes that number and JSON leaves it out, so
    // it is added to make the two comparable.
    fromJson[0]["phrases"][4]["targetLogic"]["type"] = 5;

    const nlohmann::json fromLua = nlohmann::json::parse(RunLuaFile(luaFile));
    ASSERT_EQ(fromLua.size(), 2u) << "every skill reaches SkillManager:SetEffect";
    // Both sides use the plain JSON type, so the order of members plays no part in this
    // comparison.
    EXPECT_EQ(fromLua, fromJson);

    // And in the same order, member by member.
    Names jsonNames;
    CollectNames(Json::parse(SkillDataToJson::ToText(set, Pointers(skills))), jsonNames);
    jsonNames.erase(jsonNames.begin());  // the set's name, which only the JSON file holds
    std::erase(jsonNames, "place");
    Names luaNames;
    const std::string lua = ReadText(luaFile);
    // Every "name = " of the file, in order: a run of word characters just before " = ".
    const auto isWord = [](char a_c) { return std::isalnum(static_cast<unsigned char>(a_c)) || a_c == '_'; };
    // Each search goes on three characters later, just past the " = " that was found. The search
    // does not know about quoted texts, so the paths in RichSkills must not contain " = ", or a
    // false name would be collected.
    for (std::size_t at = lua.find(" = "); at != std::string::npos; at = lua.find(" = ", at + 3)) {
        // Walks back from the match to the start of the word. In "\t\tcd = 5000" it stops at the
        // tab and yields cd.
        std::size_t start = at;
        while (start > 0 && isWord(lua[start - 1]))
            --start;
        // A match with no word before it names nothing and is passed over.
        if (start < at)
            luaNames.push_back(lua.substr(start, at - start));
    }
    ASSERT_FALSE(luaNames.empty());
    luaNames.erase(luaNames.begin());  // "local effects ="
    // The target logics belong to the hits with ids 2, 3, 4 and 5, in that order, so the odd one
    // is the fourth: one search finds the first, and three more lead to it.
    auto oddType = std::find(luaNames.begin(), luaNames.end(), "targetLogic");
    for (int i = 0; i < 3 && oddType != luaNames.end(); ++i)
        oddType = std::find(oddType + 1, luaNames.end(), "targetLogic");
    ASSERT_NE(oddType, luaNames.end());
    // The name after targetLogic is its first member, the type, which the JSON names do not
    // contain at this place.
    luaNames.erase(oddType + 1);  // the odd target logic's type
    EXPECT_EQ(luaNames, jsonNames);
}

TEST(SkillExport, WritesBothFilesByteForByte) {
    // An area with no member of its own, and a phrase left out after the last one written: no comma
    // may dangle in the JSON array.
    SkillPhrase skill;
    skill.id = 1;
    // Rect, Circle and Sector are 0, 1 and 2. With 3 no size member is written, and vSpeed follows
    // areaType directly.
    skill.areaType = static_cast<SkillAreaType>(3);
    skill.phrases = {MakePhrase(1, EPhraseType::PlayAct), MakePhrase(2, EPhraseType::ShakeCamera, 50)};
    const std::vector<const SkillPhrase*> skills{&skill};
    TempFolder folder;
    // The target folder has to exist before the export, which refuses a missing one.
    std::filesystem::create_directories(folder / "Text");
    SkillData set;
    set.name = "One";
    // The callback supplies the text, so Run is tested for naming, the mark and writing, while the
    // skills come from the vector above. The loader is a temporary that lives until the whole call
    // has returned.
    const auto written = SkillSetExport::Run(
        {set}, *std::make_unique<AssetLoader>(std::make_unique<FolderFileSource>(folder.Path())), folder / "Text",
        ".json", [&](const SkillData& a_set, auto&&, std::size_t) { return SkillDataToJson::ToText(a_set, skills); });
    ASSERT_EQ(written, std::vector<std::filesystem::path>{folder / "Text" / "One.json"});
    // Lines end in a carriage return and a line feed, and the last closing brace has them too. A
    // comma stands only between members, so the one written phrase has none after it although
    // another phrase follows in the skill.
    EXPECT_EQ(ReadText(written[0]), std::string(kBom) +
                                        "{\r\n"
                                        "\t\"One\":\r\n"
                                        "\t[\r\n"
                                        "\t\t{\r\n"
                                        "\t\t\t\"id\": 1,\r\n"
                                        "\t\t\t\"limitTime\": 0,\r\n"
                                        "\t\t\t\"cd\": 5000,\r\n"
                                        "\t\t\t\"range\": 0,\r\n"
                                        "\t\t\t\"areaType\": 3,\r\n"
                                        "\t\t\t\"vSpeed\": 500,\r\n"
                                        "\t\t\t\"phrases\":\r\n"
                                        "\t\t\t[\r\n"
                                        "\t\t\t\t{\r\n"
                                        "\t\t\t\t\t\"id\": 1,\r\n"
                                        "\t\t\t\t\t\"startTime\": 0,\r\n"
                                        "\t\t\t\t\t\"type\": 1\r\n"
                                        "\t\t\t\t}\r\n"
                                        "\t\t\t]\r\n"
                                        "\t\t}\r\n"
                                        "\t]\r\n"
                                        "}\r\n");
    // Lua allows a comma after the last item, so here each entry inside the outer table ends with
    // one. The closing loop uses bare line feeds and has no line break at its end. It hands each
    // table to SkillManager when the file is run.
    EXPECT_EQ(UpdateSkillData::ToText(skills),
              "local effects = \r\n"
              "{\r\n"
              "\t{\r\n"
              "\t\tid = 1,\r\n"
              "\t\tlimitTime = 0,\r\n"
              "\t\tcd = 5000,\r\n"
              "\t\trange = 0,\r\n"
              "\t\tareaType = 3,\r\n"
              "\t\tvSpeed = 500,\r\n"
              "\t\tphrases = \r\n"
              "\t\t{\r\n"
              "\t\t\t{\r\n"
              "\t\t\t\tid = 1,\r\n"
              "\t\t\t\tstartTime = 0,\r\n"
              "\t\t\t\ttype = EPhraseType.PlayAct,\r\n"
              "\t\t\t},\r\n"
              "\t\t},\r\n"
              "\t},\r\n"
              "}\r\n"
              "for i,v in ipairs(effects) do\n\tSkillManager:SetEffect(v)\nend");
}

// A set's name becomes a file name, so separators of either kind, the empty name, a NUL and two
// dots anywhere in it are refused. "x..y" fails too, although it would stay inside the folder.
TEST(SkillExport, RefusesSetNamesThatLeaveTheFolderAndWritesNothing) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Text");
    AssetLoader loader(std::make_unique<FolderFileSource>(folder.Path()));
    for (const std::string& name :
         std::vector<std::string>{"", "..", "../Up", "Up/..", "a/b", "a\\b", "x..y", std::string("a\0b", 3)}) {
        // The good set stands first, so an export that checked names only as it reached them would
        // already have written Good.json when it threw.
        SkillData good, set;
        good.name = "Good";
        set.name = name;
        EXPECT_THROW(SkillSetExport::Run({good, set}, loader, folder / "Text", ".json",
                                         [](auto&&, auto&&, std::size_t) { return std::string("{}"); }),
                     SkillExportError)
            << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder / "Text")) << "not even the good set ahead of a refused one";
    // This is where "../Up" would have led from the Text folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "Up.json"));
}

TEST(SkillExport, AFailedExportLeavesTheOldFileAndSaysWhy) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Text");
    // A file from an earlier export, which has to survive the failure unchanged.
    WriteText(folder / "Text" / "Set.json", "old");
    Skills skills = RichSkills();
    // Phrase 2 of the second skill is the bullet on a straight line, so the bad number sits deep
    // inside the data and the message has to find its way back to the set, the skill and the
    // member.
    skills[1]->phrases[2].skillFireBullet.startPos.x = std::numeric_limits<float>::quiet_NaN();
    AssetLoader loader(std::make_unique<FolderFileSource>(folder.Path()));
    SkillData set;
    set.name = "Set";
    // Caught by hand instead of with a throw check, because the message itself is compared.
    try {
        SkillSetExport::Run({set}, loader, folder / "Text", ".json", [&](const SkillData& a_set, auto&&, std::size_t) {
            return SkillDataToJson::ToText(a_set, Pointers(skills));
        });
        ADD_FAILURE() << "a NaN was written";
    } catch (const SkillExportError& error) {
        EXPECT_STREQ(error.what(), "skill set \"Set\": skill 8: startPos.x is not a finite number");
    }
    // The text is complete before the old file is touched, so an error while it is made costs
    // nothing.
    EXPECT_EQ(ReadText(folder / "Text" / "Set.json"), "old");

    EXPECT_THROW(SkillSetExport::Run({set}, loader, folder / "Missing", ".json",
                                     [](auto&&, auto&&, std::size_t) { return std::string("{}"); }),
                 SkillExportError);
    // A missing folder is an error and is not created.
    EXPECT_FALSE(std::filesystem::exists(folder / "Missing"));
}

/// A locale that writes a decimal comma, as several of the editor's users have.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(SkillExport, FloatsAreWrittenWithAPointInAnyLocale) {
    // The locale takes over the new facet and deletes it when no copy is left. The change is
    // global to the process, so it is put back as soon as both texts are made, before the checks.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    const Skills skills = RichSkills();
    SkillData set;
    set.name = "Set";
    const std::string json = SkillDataToJson::ToText(set, Pointers(skills));
    const std::string lua = UpdateSkillData::ToText(Pointers(skills));
    std::locale::global(previous);
    // With the comma in force 0.5 would come out as "0,5", which is neither valid JSON nor the
    // same value in Lua.
    EXPECT_NE(json.find("{\"x\": 0.5, \"y\": -2.25, \"z\": 0.1}"), std::string::npos);
    EXPECT_NE(lua.find("startPos = { x = 0.5, y = -2.25, z = 0.1 }, "), std::string::npos);
}

// Reads the assets from the sample's folder in the source tree, so these tests need the sources at
// the path fixed at build time. The skill types are registered first, because an asset names its
// type as text and is resolved through the registry.
class SkillAssets : public ::testing::Test {
protected:
    SkillAssets()
        : loader(std::make_unique<FolderFileSource>(std::filesystem::path(KORVANE_SOURCE_DIR) / "sample/Assets")) {
        RegisterSkillTypes();
    }
    AssetLoader loader;
};

TEST_F(SkillAssets, DataAssetsAuthorSkillsByValueNamesWithTheirDefaults) {
    const auto request = loader.Load<DataAsset>("Editor~/Skill/Knight/Volley");
    // The error is compared with an empty text and not just tested, so a failure prints why the
    // load went wrong.
    ASSERT_EQ(request->GetError(), "");
    const auto* volley = request->GetAsset<SkillPhrase>();
    ASSERT_NE(volley, nullptr);
    // Values the asset does not give come from the type's defaults, the same 5000 that the
    // byte-for-byte export shows for a skill that never sets cd.
    EXPECT_EQ(volley->cd, 5000) << "left out: the default";
    EXPECT_EQ(volley->areaType, SkillAreaType::Circle);
    const Phrase* bullet = volley->GetPhrase(2);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->phraseType, EPhraseType::FireBullet);
    EXPECT_EQ(bullet->speed1, 1.f);
    EXPECT_EQ(bullet->hit.hitEffect, EHitEffect::Par);
    EXPECT_EQ(bullet->skillFireBullet.bulletFlyType, EBulletFlyType::Parabola);
    EXPECT_EQ(bullet->skillFireBullet.scale.x, 1.f);
    EXPECT_EQ(bullet->skillFireBullet.startPos.y, 1.5f);
    EXPECT_EQ(bullet->skillFireBullet.parabolaHeight, 3000);
    EXPECT_EQ(bullet->skillFireBullet.productCount, 1);
    ASSERT_NE(volley->GetSkillEffectPar(3), nullptr);
    EXPECT_EQ(volley->GetSkillEffectPar(3)->prefab, "Effect/Par/Dust");
    // Nothing has the number 99. The lookups that return pointers give null, and the animation
    // lookup further down gives an empty text.
    EXPECT_EQ(volley->GetSkillEffectPar(99), nullptr);
    EXPECT_EQ(volley->GetPhrase(99), nullptr);

    const auto slash = loader.Load<DataAsset>("Editor~/Skill/Knight/Slash");
    ASSERT_EQ(slash->GetError(), "");
    EXPECT_EQ(slash->GetAsset<SkillPhrase>()->GetPlayActAnimation(1), "Animation/Knight/Slash");
    EXPECT_EQ(slash->GetAsset<SkillPhrase>()->GetPlayActAnimation(99), "");
}

// The names are what an asset writes as its type, so renaming a registered type breaks authored
// files even if the code still compiles.
TEST_F(SkillAssets, EveryAuthoredTypeIsKnownByName) {
    for (const char* name : {"SkillPhrase", "Phrase", "SkillHit", "TargetLogic", "SkillEffectBase", "SkillEffectFrame",
                             "SkillEffectPar", "ParHitEffect", "SkillSound", "SkillFireBullet", "SkillMode",
                             "SkillController", "SkillData", "SkillDataToJson", "UpdateSkillData"})
        EXPECT_NE(TypeRegistry::Get().Find(name), nullptr) << name;
}

TEST_F(SkillAssets, AnUnknownValueNameFailsTheLoadAndNamesTheField) {
    TempFolder folder;
    // "Fly" is not a name of any phrase type. The load has to fail instead of falling back to a
    // default, and the message leads to the field with items counted from zero.
    WriteText(folder / "Bad.asset", R"({"type": "SkillPhrase", "fields": {"phrases": [{"phraseType": "Fly"}]}})");
    AssetLoader own(std::make_unique<FolderFileSource>(folder.Path()));
    const std::string error = own.Load<DataAsset>("Bad")->GetError();
    EXPECT_NE(error.find("fields.phrases: item 0: phraseType"), std::string::npos) << error;
}

// Exports the sample again and compares the result with the files kept beside it. It fails when a
// skill or a writer was changed without running the export, and the message names the command to
// run.
TEST_F(SkillAssets, TheSamplesExportedFilesAreUpToDate) {
    const auto json = loader.Load<DataAsset>("Editor~/SkillDataToJson");
    const auto lua = loader.Load<DataAsset>("Editor~/UpdateSkillData");
    ASSERT_EQ(json->GetError(), "");
    ASSERT_EQ(lua->GetError(), "");
    TempFolder out;
    // Both exports go into a temporary folder, so the sample is only read. Their subfolders must
    // exist before the exporters write.
    std::filesystem::create_directories(out / SkillDataToJson::ms_skillEffectsPath);
    std::filesystem::create_directories(out / UpdateSkillData::ms_skillEffectsPath);
    const std::filesystem::path sample = std::filesystem::path(KORVANE_SOURCE_DIR) / "sample/Assets";
    Names progress;
    const auto log = [&](std::string_view a_line) { progress.emplace_back(a_line); };
    // The path below the temporary folder is also the path below the sample's Assets, so it finds
    // the matching file to compare with.
    for (const auto& file : json->GetAsset<SkillDataToJson>()->_UpdateData(out.Path(), loader, log))
        EXPECT_EQ(ReadText(file), ReadText(sample / file.lexically_relative(out.Path())))
            << file << " is stale: run korvane-editor export-skills";
    // The line is reported once per skill, so a set with two skills gives it twice. The Lua export
    // below is run without a log, which may be left out.
    EXPECT_EQ(progress, (Names{"i:0 count:1", "i:0 count:1"})) << "once after each of the set's two skills";
    for (const auto& file : lua->GetAsset<UpdateSkillData>()->_UpdateData(out.Path(), loader))
        EXPECT_EQ(ReadText(file), ReadText(sample / file.lexically_relative(out.Path())))
            << file << " is stale: run korvane-editor export-skills";
}

}  // namespace
}  // namespace korvane
