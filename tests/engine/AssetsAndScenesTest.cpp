/*
 * Exercises assets, scenes and component scheduling together on real files. The fixture gives each
 * test a World, an AssetLoader over a temporary folder and a SceneManager built on both; tests
 * write small JSON or text files, load them and look at the objects that result. The component
 * types at the top describe their fields by name, which is what lets templates, data assets and
 * copying fill them. Work that is put off, such as async loads, destruction, invokes and routines,
 * moves on only when a test calls RunFrame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineTestSupport.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

// The gap between 0 and 5 makes a value distinguishable from its position in the list.
enum class EMood { Calm = 0, Angry = 5 };

// A plain described struct, neither component nor asset, used as a nested field and as a list
// element.
struct Stats {
    static constexpr const char* kTypeName = "TestStats";
    static void Describe(Type<Stats>& a_type) { a_type.Field("hp", &Stats::hp).Field("tags", &Stats::tags); }
    int hp = 0;
    std::vector<std::string> tags;
};

// Has one field for each kind of value that loading and cloning must handle: references, numbers,
// an enumeration, a nested struct and a list. Hit is registered so that messages and invokes can
// reach it by name.
class Link : public Component {
public:
    static constexpr const char* kTypeName = "TestLink";
    static void Describe(Type<Link>& a_type) {
        a_type.Field("target", &Link::target)
            .Field("other", &Link::other)
            .Field("speed", &Link::speed)
            .Field("small", &Link::small)
            .Field("mood", &Link::mood)
            .Field("stats", &Link::stats)
            .Field("path", &Link::path)
            .Method("Hit", &Link::Hit);
    }
    // Records what the reference held at this moment, which shows whether fields were set before
    // Awake ran.
    void Awake() override { targetAtAwake = target.Get(); }
    void Hit() { ++hits; }

    Handle<Transform> target;
    Handle<Link> other;
    float speed = 0;
    // Eight bits wide, so that a value such as 300 is out of range and must be refused, not
    // wrapped.
    std::int8_t small = 0;
    EMood mood = EMood::Calm;
    Stats stats;
    std::vector<Vector3> path;
    Transform* targetAtAwake = nullptr;
    int hits = 0;
};

class SkinTable : public DataAsset {
public:
    static constexpr const char* kTypeName = "TestSkinTable";
    static void Describe(Type<SkinTable>& a_type) {
        a_type.Field("skins", &SkinTable::skins).Field("tint", &SkinTable::tint).Field("mood", &SkinTable::mood);
    }
    std::vector<Stats> skins;
    Color tint;
    EMood mood = EMood::Calm;
};

/// Shares three field names with `Link`, one of them of a kind that cannot take its value.
class LinkCopy : public Component {
public:
    static constexpr const char* kTypeName = "TestLinkCopy";
    static void Describe(Type<LinkCopy>& a_type) {
        a_type.Field("speed", &LinkCopy::speed).Field("mood", &LinkCopy::mood).Field("small", &LinkCopy::small);
    }
    double speed = 0;
    EMood mood = EMood::Calm;
    std::string small;
};

class Assets : public ::testing::Test {
protected:
    Assets() : m_root(std::filesystem::temp_directory_path() / ("korvane-assets-" + std::to_string(::getpid()))) {
        // The files name types and enumeration values by text, so these must be known before
        // anything is loaded. TypeOf is called for that effect; its result is not needed.
        TypeRegistry::Get().RegisterEnum<EMood>("TestMood", {{"Calm", 0}, {"Angry", 5}});
        TypeOf<Link>();
        TypeOf<SkinTable>();
        std::filesystem::create_directories(m_root);
        loader = std::make_unique<AssetLoader>(std::make_unique<FolderFileSource>(m_root));
        scenes = std::make_unique<SceneManager>(world, *loader);
    }
    ~Assets() override { std::filesystem::remove_all(m_root); }

    // The path is relative to the test's folder. An existing file is replaced, which lets one name
    // be reused for several contents.
    void Write(const std::string& a_path, const std::string& a_text) {
        std::filesystem::create_directories((m_root / a_path).parent_path());
        std::ofstream(m_root / a_path) << a_text;
    }

    // The manager is built from the world and the loader, so it is declared after them: members
    // are destroyed in reverse order, and it goes first.
    World world;
    std::unique_ptr<AssetLoader> loader;
    std::unique_ptr<SceneManager> scenes;

private:
    std::filesystem::path m_root;
};

// The target points forward to a child that is described later, and other points back to its own
// component, so references can be resolved only after the whole tree is known.
constexpr const char* kPanel =
    R"({"root": {"name": "Panel", "id": "panel", "position": [1, 2, 3], "rotation": [0, 90, 0],
  "components": [{"type": "TestLink", "id": "link", "fields": {
      "target": {"ref": "button"}, "other": {"ref": "link"}, "speed": 2.5, "small": -3, "mood": "Angry",
      "stats": {"hp": 7, "tags": ["a", "b"]}, "path": [[1, 0, 0], [0, 1, 0]]}}],
  "children": [{"name": "Button", "id": "button", "active": false}]}})";

TEST_F(Assets, TemplateInternalReferencesPointAtEachInstanceAndCreationSeesTheFields) {
    Write("Template/UI/Panel.template", kPanel);
    const auto request = loader->Load("UI/Panel", AssetLoader::kTemplateKind);
    ASSERT_EQ(request->GetError(), "");
    const auto* panel = request->GetAsset<TemplateAsset>();
    GameObject* first = panel->Instantiate();
    // This copies a live object, not the template, and must redirect the internal references to
    // the copy just as the template does.
    GameObject* second = Instantiate(*first);
    for (GameObject* object : {first, second}) {
        auto* link = object->GetComponent<Link>();
        // Find has to reach the button although it is inactive.
        Transform* button = object->GetTransform()->Find("Button");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(link->target.Get(), button);
        EXPECT_EQ(link->targetAtAwake, button);
        EXPECT_EQ(link->other.Get(), link);
        EXPECT_FALSE(button->GetGameObject()->GetActiveSelf());
        EXPECT_EQ(link->mood, EMood::Angry);
        EXPECT_EQ(link->small, -3);
        EXPECT_EQ(link->stats.tags, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(link->path.size(), 2u);
        EXPECT_FLOAT_EQ(object->GetTransform()->GetLocalPosition().y, 2);
        EXPECT_NEAR(object->GetTransform()->GetEulerAngles().y, 90, 1e-3);
    }
    EXPECT_NE(first->GetComponent<Link>(), second->GetComponent<Link>());
}

TEST_F(Assets, BadTemplatesFailNamingTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{not json", "Bad.template: not JSON: line 1, column 3: syntax error"},
        {"[1, 2]", "Bad.template: not a JSON object"},
        {"{\"root\": {\n  \"name\": \"x\",\n}}", "Bad.template: not JSON: line 3, column 1:"},
        {R"({"root": {"components": [{"type": "NoSuchType"}]}})", "root.components[0].type: unknown component type"},
        {R"({"root": {"components": [{"type": "TestLink", "fields": {"nope": 1}}]}})", "fields.nope"},
        {R"({"root": {"components": [{"type": "TestLink", "fields": {"small": 300}}]}})",
         "fields.small: value 300 is out of range"},
        {R"({"root": {"components": [{"type": "TestLink", "fields": {"mood": "Sad"}}]}})",
         "fields.mood: no enumeration value"},
        {R"({"root": {"components": [{"type": "TestLink", "fields": {"target": {"ref": "x"}}}]}})",
         "no object or component has id x"},
        {R"({"root": {"template": "Missing"}})", "root.template: asset not found: Missing"},
        {R"({"root": {"template": "Loop"}})", "template cycle"},
    };
    // Closes a ring for the last case: Bad takes its root from Loop, and Loop has a child made
    // from Bad.
    Write("Loop.template", R"({"root": {"children": [{"template": "Bad"}]}})");
    std::string deep = R"({"root": )";
    // Builds 5000 nested child lists, far over the limit of 200, so the loader must report an
    // error instead of recursing until the stack runs out.
    for (int level = 0; level < 5000; ++level)
        deep += R"({"children": [)";
    deep += "{}";
    for (int level = 0; level < 5000; ++level)
        deep += "]}";
    deep += "}";
    Write("Deep.template", deep);
    EXPECT_NE(loader->Load("Deep", AssetLoader::kTemplateKind)->GetError().find("nested deeper than 200 levels"),
              std::string::npos);
    for (const Case& c : cases) {
        Write("Bad.template", c.text);
        const auto request = loader->Load("Bad", AssetLoader::kTemplateKind);
        EXPECT_NE(request->GetError().find(c.expected), std::string::npos) << c.text << " gave " << request->GetError();
        EXPECT_EQ(request->GetAsset(), nullptr);
    }
    // A reference of the wrong type is found when the fields are set, and nothing is left behind.
    Write("Bad.template",
          R"({"root": {"components": [{"type": "TestLink", "id": "l", "fields": {"target": {"ref": "l"}}}]}})");
    // Loading succeeds because the id l exists. It names the TestLink itself, though, while target
    // holds a Transform, so the mismatch shows up in Instantiate.
    const auto request = loader->Load("Bad", AssetLoader::kTemplateKind);
    // The count is taken before the failing call, so an object made halfway and not removed would
    // show.
    const std::size_t before = world.GetAllGameObjects().size();
    EXPECT_THROW(request->GetAsset<TemplateAsset>()->Instantiate(), AssetError);
    EXPECT_EQ(world.GetAllGameObjects().size(), before);
}

TEST_F(Assets, RequestsAreCountedAndTheAssetUnloadsAtTheLastRelease) {
    Write("Text/hello.txt", "hi");
    auto first = loader->Load<TextAsset>("hello");
    // The extension makes this a separate entry: its asset outlives the one that first and third
    // share.
    auto second = loader->Load<TextAsset>("hello.txt");
    auto third = loader->Load<TextAsset>("hello");
    ASSERT_NE(first->GetAsset<TextAsset>(), nullptr);
    EXPECT_EQ(first->GetAsset<TextAsset>()->GetText(), "hi");
    EXPECT_EQ(first->GetAsset(), third->GetAsset());
    const Handle<Asset> handle(first->GetAsset());
    first->Release();
    // Releasing the same request twice counts once. Otherwise the count would drop from two to
    // zero here, and the handle would be empty while third still needs the asset.
    first->Release();
    EXPECT_TRUE(handle);
    // Dropping the last pointer to a request releases it too, and this was the last one for the
    // shared asset.
    third.reset();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(second->GetAsset());
    // A name that climbs out of the root, or an absolute one, ends in an error and not in the
    // file.
    EXPECT_NE(loader->Load<TextAsset>("../outside")->GetError(), "");
    EXPECT_NE(loader->Load<TextAsset>("/etc/hostname")->GetError(), "");
}

/// Stands for an asset kind that another part of the engine adds.
class Picture : public Asset {
public:
    explicit Picture(std::size_t a_size) : size(a_size) {}
    std::size_t size;
};

TEST_F(Assets, SearchFoldersAreTriedInOrderAndLaterKindsLoadByTheirExtensions) {
    Write("Text/greeting.txt", "text folder");
    Write("Data/greeting.txt", "data folder");
    // Before an order is set, Data comes ahead of Text. The request is a temporary that is
    // released at the end of the statement, so it does not keep this asset loaded for the next
    // lookup.
    EXPECT_EQ(loader->Load<TextAsset>("greeting")->GetAsset<TextAsset>()->GetText(), "data folder");
    loader->SetSearchPaths({"Text", "Data"});
    EXPECT_EQ(loader->Load<TextAsset>("greeting")->GetAsset<TextAsset>()->GetText(), "text folder");
    EXPECT_EQ(loader->Resolve("greeting", TextAsset::kAssetKind), "Text/greeting.txt");

    Write("Text/icon.pic", "12345");
    Write("Text/broken.pic", "");
    // The reader gets the file's bytes by value and may throw AssetError; its text then becomes
    // the error of the request, as the broken picture shows.
    loader->RegisterKind("Picture", {".pic"}, [](const std::string&, std::string a_bytes, AssetLoader&) {
        if (a_bytes.empty())
            throw AssetError("empty picture");
        return std::unique_ptr<Asset>(std::make_unique<Picture>(a_bytes.size()));
    });
    const auto icon = loader->Load("icon", "Picture");
    ASSERT_NE(icon->GetAsset<Picture>(), nullptr);
    EXPECT_EQ(icon->GetAsset<Picture>()->size, 5u);
    EXPECT_EQ(icon->GetAsset()->GetPath(), "Text/icon.pic");
    EXPECT_EQ(loader->Load("broken", "Picture")->GetError(), "empty picture");
    const std::string unknown = loader->Load("icon", "Sound")->GetError();
    // rfind with position 0 matches only at the start, so this is a prefix test. The loop below
    // looks for each kind without fixing their order.
    EXPECT_EQ(unknown.rfind("unknown asset kind Sound for icon; the kinds are ", 0), 0u) << unknown;
    for (const char* kind : {"Picture", "Template", "Text"})
        EXPECT_NE(unknown.find(kind), std::string::npos) << unknown;
}

TEST_F(Assets, AsyncRequestsCompleteInALaterFrameUnlessReleased) {
    Write("a.txt", "a");
    int completions = 0;
    auto kept = loader->LoadAsync("a", TextAsset::kAssetKind, [&](AssetRequest& a_request) {
        EXPECT_EQ(a_request.GetAsset<TextAsset>()->GetText(), "a");
        ++completions;
    });
    auto dropped = loader->LoadAsync("a", TextAsset::kAssetKind, [&](AssetRequest&) { ++completions; });
    auto missing = loader->LoadAsync("b", TextAsset::kAssetKind, [&](AssetRequest& a_request) {
        EXPECT_EQ(a_request.GetError(), "asset not found: b");
        ++completions;
    });
    // Even for a file that is present, nothing completes inside LoadAsync, so a caller can store
    // the request before its callback runs.
    EXPECT_FALSE(kept->IsDone());
    dropped->Release();
    world.RunFrame(0.001);
    // The two are kept and missing: a failed load also calls back, with its error set, while the
    // request released before the frame does not.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(kept->IsDone());
}

TEST_F(Assets, SingleLoadsReplaceScenesButNotPersistentObjects) {
    Write("A.scene", R"({"objects": [{"name": "a1"}, {"name": "a2", "children": [{"name": "a3"}]}]})");
    Write("B.scene", R"({"objects": [{"name": "b1"}]})");
    // The position in this list is the build index, so A is 0 and B is 1.
    scenes->SetSceneList({"A", "B"});
    Scene* a = scenes->LoadScene(0);
    EXPECT_EQ(a->GetRootCount(), 2);
    EXPECT_EQ(scenes->GetActiveScene(), a);
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    // A handle and not a pointer, so that it can be asked after the object is gone.
    const Handle<GameObject> a1(a->GetRootGameObjects()[0]);
    Scene* b = scenes->LoadScene("B", ELoadSceneMode::Additive);
    EXPECT_EQ(scenes->GetLoadedScenes().size(), 2u);
    EXPECT_EQ(b->GetBuildIndex(), 1);

    bool done = false;
    const auto operation = scenes->LoadSceneAsync(
        "A", ELoadSceneMode::Single, [&](SceneLoadOperation& a_operation) { done = a_operation.GetError().empty(); });
    std::vector<float> progress;
    // The bound of four frames keeps a load that does not finish from hanging the test. Progress
    // is noted before each frame, so the first entry is the state right after the call.
    for (int frame = 0; frame < 4 && !operation->IsDone(); ++frame) {
        progress.push_back(operation->GetProgress());
        world.RunFrame(0.001);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(progress.front(), 0.f);
    // Scene A is loaded again, but with new objects; the old a1 went away with the old scene. The
    // additive B is replaced as well, and only the keeper stays.
    EXPECT_FALSE(a1);
    EXPECT_EQ(scenes->GetLoadedScenes().size(), 1u);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_EQ(GameObject::Find("b1"), nullptr);
    EXPECT_NE(GameObject::Find("a2/a3"), nullptr);
    // A name that no file has and an index past the list both throw, unlike the asynchronous load,
    // which carries its error in the operation.
    EXPECT_THROW(scenes->LoadScene("Nope"), AssetError);
    EXPECT_THROW(scenes->LoadScene(7), AssetError);
}

TEST_F(Assets, DataAssetsFillTheirDescribedFieldsAndNameTheBadOne) {
    // The mood is given as a number here, where the template used its name; both are accepted. The
    // tint has three parts, and the missing alpha becomes 1.
    Write("Data/Skins.asset", R"({"type": "TestSkinTable", "fields": {
        "skins": [{"hp": 3, "tags": ["x"]}, {"hp": 4}], "tint": [1, 0.5, 0], "mood": 5}})");
    const auto request = loader->Load<DataAsset>("Skins");
    ASSERT_EQ(request->GetError(), "");
    const auto* table = request->GetAsset<SkinTable>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->skins.size(), 2u);
    EXPECT_EQ(table->skins[1].hp, 4);
    EXPECT_EQ(table->skins[0].tags, std::vector<std::string>{"x"});
    EXPECT_EQ(table->tint, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(table->mood, EMood::Angry);

    Write("Data/Broken.asset", R"({"type": "TestSkinTable", "fields": {"skins": [{"hp": "many"}]}})");
    // The message leads through the list to the element and its field, so a bad value can be found
    // in a long table.
    EXPECT_NE(loader->Load<DataAsset>("Broken")->GetError().find("Data/Broken.asset: fields.skins: item 0: hp"),
              std::string::npos);
    // TestLink is a known type but a component, so it must be refused by its kind, not as unknown.
    Write("Data/Wrong.asset", R"({"type": "TestLink"})");
    EXPECT_NE(loader->Load<DataAsset>("Wrong")->GetError().find("type: TestLink is not a data asset type"),
              std::string::npos);
}

TEST_F(Assets, CloningKeepsReferencesOutsideTheCopyAndCopyingByNameSkipsMismatches) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* original = GameObject::Create("original");
    auto* link = original->AddComponent<Link>();
    link->target = outside->GetTransform();
    link->speed = 4;
    link->mood = EMood::Angry;
    link->small = 9;
    GameObject* parent = GameObject::Create("parent");
    GameObject* copy = Instantiate(*original, parent->GetTransform());
    EXPECT_EQ(copy->GetTransform()->GetParent(), parent->GetTransform());
    // The target lies outside the copied tree, so the copy keeps pointing to the same object; only
    // references inside the tree are redirected.
    EXPECT_EQ(copy->GetComponent<Link>()->target.Get(), outside->GetTransform());

    auto* other = copy->AddComponent<LinkCopy>();
    // The float speed is converted to the double of the same name. An integer cannot become a
    // string, so small is skipped without an error and stays empty.
    CopyFieldsByName(*link, *other);
    EXPECT_EQ(other->speed, 4);
    EXPECT_EQ(other->mood, EMood::Angry);
    EXPECT_EQ(other->small, "");
}

TEST_F(Assets, UnloadingASceneDestroysItsObjectsAndNoOthers) {
    Write("A.scene", R"({"objects": [{"name": "a1", "children": [{"name": "a2"}]}]})");
    Write("B.scene", R"({"objects": [{"name": "b1"}]})");
    Scene* a = scenes->LoadScene("A");
    scenes->LoadScene("B", ELoadSceneMode::Additive);
    // This is a child of a root object, so the test also shows that unloading reaches below the
    // roots.
    const Handle<GameObject> a2(GameObject::Find("a2"));
    ASSERT_TRUE(a2);
    const Handle<Scene> sceneHandle(a);
    scenes->UnloadScene(*a);
    // The scene itself is gone at once, while its objects are checked only after the next frame.
    EXPECT_FALSE(sceneHandle);
    world.RunFrame(0.001);
    EXPECT_FALSE(a2);
    EXPECT_NE(GameObject::Find("b1"), nullptr);
    // The unloaded scene was the active one, and the role passes to the scene that remains.
    EXPECT_EQ(scenes->GetActiveScene(), scenes->GetSceneByName("B"));
}

TEST_F(Assets, MessagesReachActiveReceiversAndInvokesFollowScaledTime) {
    test::CapturedErrors errors;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    GameObject* hidden = GameObject::Create("hidden", parent->GetTransform());
    auto* top = parent->AddComponent<Link>();
    auto* below = child->AddComponent<Link>();
    hidden->AddComponent<Link>();
    hidden->SetActive(false);
    // Parent and child are hit, and the hidden child is passed over. The upward message then hits
    // the same two, which leaves each with 2.
    EXPECT_EQ(parent->BroadcastMessage("Hit"), 2);
    EXPECT_EQ(child->SendMessageUpwards("Hit"), 2);
    // A message without a receiver returns 0 and is logged as an error; it does not throw.
    EXPECT_EQ(child->SendMessage("Missing"), 0);
    EXPECT_TRUE(errors.Contains("Missing"));
    EXPECT_EQ(top->hits, 2);
    EXPECT_EQ(below->hits, 2);

    below->Invoke("Hit", 0.05f);
    below->InvokeRepeating("Hit", 0.1f, 0.1f);
    EXPECT_TRUE(below->IsInvoking("Hit"));
    const int before = below->hits;
    for (int frame = 0; frame < 10; ++frame)
        world.RunFrame(0.0301);  // 0.301 s: the single one and three repeats
    // The frames end at multiples of 0.0301: the single call falls due in frame 2 (0.0602), the
    // repeats in frames 4, 7 and 10 (0.1204, 0.2107, 0.301). The odd step puts the last frame
    // clearly past 0.3.
    EXPECT_EQ(below->hits - before, 4);
    below->CancelInvoke("Hit");
    EXPECT_FALSE(below->IsInvoking());
    // An interval of 0 is refused, since such a repeat would be due again without any time
    // passing.
    EXPECT_THROW(below->InvokeRepeating("Hit", 0, 0), std::invalid_argument);
}

// Counts once when started and once after each wait, and ends only when it is stopped. The
// parameters are references kept in the coroutine, so the counter and the world must outlive it.
RoutineTask Count(int& a_counter, World& a_world, double a_seconds) {
    for (;;) {
        ++a_counter;
        (void)a_world;
        co_yield Wait::Seconds(a_seconds);
    }
}

TEST_F(Assets, RoutinesWaitAsAskedAndEndWithTheirOwner) {
    test::CapturedErrors errors;
    GameObject* object = GameObject::Create("r");
    auto* owner = object->AddComponent<Link>();
    int ticks = 0;
    const Handle<Routine> counter = owner->StartRoutine(Count(ticks, world, 0.1));
    Handle<Routine> counter2;
    EXPECT_EQ(ticks, 1);  // the first step runs at once

    std::vector<std::string> order;
    // The lambda is kept in a variable because the coroutine reads its captures through the
    // closure object; a temporary closure would be gone before the routine resumes.
    auto waiter = [&]() -> RoutineTask {
        order.push_back("start");
        co_yield Wait::Frames(2);
        order.push_back("frames");
        co_yield Wait::RealSeconds(0.05);
        order.push_back("real");
        // An exception ends the routine and is logged, and the world goes on running. The handle
        // then becomes empty.
        throw std::runtime_error("routine failed");
    };
    const Handle<Routine> second = owner->StartRoutine(waiter());
    bool otherDone = false;
    auto follower = [&]() -> RoutineTask {
        // The wait ends when the other routine is over, even if it ended by an exception.
        co_yield Wait::For(second);
        otherDone = true;
    };
    owner->StartRoutine(follower());
    world.GetTime().SetTimeScale(0.5f);
    for (int frame = 0; frame < 10; ++frame)
        world.RunFrame(0.02);
    // Ten frames of 0.01 scaled seconds: the counter stepped at 0.1 only.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "frames", "real"}));
    EXPECT_TRUE(errors.Contains("routine failed"));
    EXPECT_FALSE(second);
    EXPECT_TRUE(otherDone);
    EXPECT_TRUE(counter);
    Write("late.txt", "late");
    std::string loaded;
    int polls = 0;
    auto loader = [&]() -> RoutineTask {
        // The local pointer lives in the coroutine across the wait. Without it the request would
        // be released and would not complete.
        const std::shared_ptr<AssetRequest> request = this->loader->LoadAsync("late", TextAsset::kAssetKind);
        co_yield Wait::For(request);
        loaded = request->GetAsset<TextAsset>()->GetText();
        // The condition is first tested in the frame after the yield. The load arrives in frame 1,
        // the polls run in frames 2, 3 and 4, and the third one succeeds.
        co_yield Wait::Until([&] { return ++polls == 3; });
        loaded += "!";
    };
    owner->StartRoutine(loader());
    world.RunFrame(0.02);
    EXPECT_EQ(loaded, "late");
    world.RunFrame(0.02);
    world.RunFrame(0.02);
    EXPECT_EQ(loaded, "late");
    world.RunFrame(0.02);
    EXPECT_EQ(loaded, "late!");

    int a = 0, b = 0, c = 0;
    Handle<Routine> selfStopping;
    auto stopsItself = [&]() -> RoutineTask {
        for (;;) {
            if (++c == 2)
                owner->StopRoutine(selfStopping);
            co_yield Wait::NextFrame();
        }
    };
    const Handle<Routine> first = owner->StartRoutine(Count(a, world, 0));
    owner->StartRoutine(Count(b, world, 0));
    selfStopping = owner->StartRoutine(stopsItself());
    // The first routine has taken its opening step and is stopped before any frame, so a stays at
    // 1. The second adds one step in each of two frames and reaches 3.
    owner->StopRoutine(first);
    world.RunFrame(0.02);
    world.RunFrame(0.02);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 2);
    EXPECT_FALSE(selfStopping);
    // Stopping single routines leaves the others of the same owner alone; only StopAllRoutines
    // below ends this one.
    EXPECT_TRUE(counter);
    owner->StopAllRoutines();
    world.RunFrame(0.02);
    EXPECT_EQ(b, 3);
    EXPECT_FALSE(counter);

    counter2 = owner->StartRoutine(Count(ticks, world, 0.1));
    // Switching the owner's object off ends its routines for good; switching it on again does not
    // bring them back, but new ones can be started.
    object->SetActive(false);
    world.RunFrame(0.02);
    EXPECT_FALSE(counter2);
    object->SetActive(true);
    EXPECT_FALSE(owner->StartRoutine(Count(ticks, world, 0.1)) == nullptr);
    Destroy(object);
    // Destroy takes effect by the end of the next frame, and a routine that is still waiting must
    // not keep its owner alive.
    world.RunFrame(0.02);
    EXPECT_EQ(world.GetAllGameObjects().size(), 0u);
}

}  // namespace
}  // namespace korvane
