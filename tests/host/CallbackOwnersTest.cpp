/*
 * Finds the bound members through which a script can hand a callback to one of the owner classes,
 * and has a Lua driver exercise each one. The registry supplies the list: `IsOwner` picks the
 * classes, `TakesCallback` picks the members, and the names go to the Lua function `Drive` as
 * `Class.member`. A newly bound callback is therefore asked for without a change here, and
 * `StaleDrivers` checks the opposite direction. The fixture supplies the world, the assets and the
 * helpers that the drivers use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/EventSystem.h"
#include "core/TimerManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiTypes.h"
#include "host/LoadKiptar.h"
#include "script/BinderState.h"
#include "script/MainThreadQueue.h"
#include "script/ScriptDomain.h"
#include "support/LuaCases.h"
#include "support/WorldHelpers.h"
#include "ui/GuiManager.h"
#include "ui/GuiTypes.h"
#include "ui/widgets/ScrollViewTypes.h"

namespace korvane {
namespace {

// Every callback that a script can give to these owners, or to anything derived from them, is
// driven until it runs, and it destroys its owner at once; then, in a case of its own, its screen
// object, and its scene.
const std::set<std::string> kOwners{"GuiControl",         "GuiObject",    "GuiScene",  "ComUIListScript",
                                    "VariableHeightList", "TimerManager", "GameTimer", "EventSystem"};

const std::filesystem::path kTests = std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/host";

// An empty tag type: it only gives the Lua table `OwnersTest` a class to be registered under.
struct OwnersTestStatics {};

// A member takes a callback when its signature names a function. Those that take one back are
// driven with the one that gives it.
bool TakesCallback(const MemberInfo& a_member, const ScriptRegistry& a_registry) {
    // The decision rests on the printed signature, so it follows the text that `Signature`
    // produces, up to and including the opening bracket.
    return a_member.Signature(a_registry).find("function(") != std::string::npos &&
           !a_member.name.starts_with("Remove") && !a_member.name.starts_with("UnRegister");
}

// One match in the chain is enough, so a class derived from a listed owner counts without being
// listed itself.
bool IsOwner(const script::ClassInfo& a_class) {
    for (const script::ClassInfo* base : a_class.chain)
        if (kOwners.count(base->name))
            return true;
    return false;
}

// Sends one pointer event to the handlers on an object, as the event system would.
void Pointer(GameObject* a_object, const std::string& a_kind, float a_x, float a_y) {
    // The press position equals the current one, so each event on its own shows no movement since
    // the press. A driver makes a drag by sending several events with different coordinates.
    PointerEventData event;
    event.pointerId = -1;
    event.position = {a_x, a_y};
    event.pressPosition = {a_x, a_y};
    if (a_kind == "down")
        ExecuteEvents::Execute<IPointerDownHandler>(a_object,
                                                    [&](IPointerDownHandler& a_h) { a_h.OnPointerDown(event); });
    else if (a_kind == "up")
        ExecuteEvents::Execute<IPointerUpHandler>(a_object, [&](IPointerUpHandler& a_h) { a_h.OnPointerUp(event); });
    else if (a_kind == "click")
        ExecuteEvents::Execute<IPointerClickHandler>(a_object,
                                                     [&](IPointerClickHandler& a_h) { a_h.OnPointerClick(event); });
    else if (a_kind == "drag")
        ExecuteEvents::Execute<IDragHandler>(a_object, [&](IDragHandler& a_h) { a_h.OnDrag(event); });
    else if (a_kind == "begin")
        ExecuteEvents::Execute<IBeginDragHandler>(a_object, [&](IBeginDragHandler& a_h) { a_h.OnBeginDrag(event); });
    else if (a_kind == "end")
        ExecuteEvents::Execute<IEndDragHandler>(a_object, [&](IEndDragHandler& a_h) { a_h.OnEndDrag(event); });
    else
        throw std::invalid_argument("no pointer event " + a_kind);
}

// Gives the drivers a world with its loader, registered types and timers, over a temporary copy of
// the test assets. Much of what it sets up is shared by the whole process, so the destructor has
// to undo it for the tests that follow.
class CallbackOwners : public testing::Test {
protected:
    // The folder name ends in gtest's seed, which is 0 unless the tests are shuffled, so a run can
    // meet the folder of an earlier one that was cut short. It is emptied first to keep old files
    // out of the copy.
    CallbackOwners()
        : m_root(std::filesystem::temp_directory_path() /
                 ("korvane-owners-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()))) {
        // The widget screens of the script cases, and the scroll views'.
        std::filesystem::remove_all(m_root);
        std::filesystem::copy(kTests / "gui/Assets", m_root, std::filesystem::copy_options::recursive);
        // Both sources have a UI folder. Where a file exists in both, the copy from `gui/Assets`
        // stays; without `skip_existing` the second copy would throw on it.
        std::filesystem::copy(kTests / "scrollview/Assets/UI", m_root / "UI",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        m_loader = std::make_unique<AssetLoader>(std::make_unique<FolderFileSource>(m_root.string()));
        RegisterUiTypes();
        RegisterGuiTypes();
        RegisterScrollViewTypes();
        TypeOf<Camera>();
        m_loader->AttachToWorld();
        RegisterParticleTypes();
        RegisterRenderAssets(*m_loader);
        RegisterSkeletonAssets(*m_loader);
        Camera::SetScreenSize({800, 600});
        // Each frame advances the world by 0.05 seconds, so a delay of half a second takes about
        // ten frames.
        m_world.SetFixedFrameTime(0.05);
        m_world.AddPhaseHook(EFramePhase::Requests, &test::DrainActions);
        m_world.AddPhaseHook(EFramePhase::Input, &test::TickServices);
        // Real time is read from the world's unscaled clock, so real-time timers move with the
        // frames run and not with the wall clock. The lambda holds `this`, which is why the
        // destructor has to replace it.
        TimerManager::SetRealTimeSource([this] { return m_world.GetTime().GetPreciseUnscaledTime(); });
    }
    // This body runs before the members are destroyed, so the managers are torn down while the
    // world and the loader still exist. The domain is a local of the test and is already gone by
    // then.
    ~CallbackOwners() override {
        GuiManager::Destroy();
        EventSystem::Destroy();
        TimerManager::Destroy();
        TimerManager::SetRealTimeSource(nullptr);
        MainThreadQueue::Get().Clear();
        SetRenderAssetLoader(nullptr);
        Camera::SetScreenSize({0, 0});
        std::filesystem::remove_all(m_root);
    }

    // The host's bindings come first and the drivers last, after the `Pointer` global and the
    // prelude have been put in place for them.
    void Bind(ScriptDomain& a_domain) {
        LoadKiptar::InitializeKiptar(a_domain);
        test::BindWorldHelpers(a_domain, m_root);
        a_domain.Class<OwnersTestStatics>("OwnersTest").Static("Pointer", &Pointer);
        a_domain.Run("Pointer = OwnersTest.Pointer", "owners helpers");
        a_domain.Run(test::kLuaCasePrelude, "prelude");
        a_domain.Run(test::ReadTextFile(kTests / "owners/drivers.lua"), "owners/drivers.lua");
    }

    // Members are destroyed in reverse order, so the loader goes before the world it was attached
    // to.
    World m_world;
    std::filesystem::path m_root;
    std::unique_ptr<AssetLoader> m_loader;
};

TEST_F(CallbackOwners, EveryBoundCallbackMayDestroyItsOwnerItsScreenOrItsSceneAtOnce) {
    ScriptDomain domain;
    Bind(domain);
    const auto drive = domain.Function<std::string(std::string)>("Drive");
    std::set<std::string> setters;
    for (const script::ClassInfo& info : domain.Registry().Classes())
        if (IsOwner(info))
            for (const MemberInfo& member : info.listed)
                if (TakesCallback(member, domain.Registry()))
                    setters.insert(info.name + "." + member.name);
    // Driving starts only after the names are collected: a driver may bind a class on first use,
    // which would invalidate the iterators of the loop over the registry.
    for (const std::string& setter : setters)
        EXPECT_EQ(drive(setter), "") << setter;
    // Nor may the table outgrow what is bound: a driver for a member that is gone is stale.
    EXPECT_EQ(domain.Function<std::string(std::vector<std::string>)>("StaleDrivers")(
                  std::vector<std::string>(setters.begin(), setters.end())),
              "");
    // Guards against a pass with nothing driven, for example if signatures stopped spelling
    // functions in the way `TakesCallback` looks for.
    EXPECT_GT(setters.size(), 30u);
    MainThreadQueue::Get().Clear();
    domain.Close();
}

}  // namespace
}  // namespace korvane
