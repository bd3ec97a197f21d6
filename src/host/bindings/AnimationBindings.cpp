/*
 * Registers the renderer, particle and skeleton types with a script domain so that scripts can
 * drive them by name. `BindAnimation` is the entry point and runs the four helpers in an order
 * that puts `Renderer` and the particle data types ahead of the classes that use them. Members go
 * out in three forms: a getter with or without a setter, a direct pointer to a data member, and a
 * lambda where the C++ signature does not suit a direct binding. Nothing is animated here; the
 * code only fills the domain it is given.
 */
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Color.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Skin.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"

namespace korvane {
namespace {

// Comes first because `ParticleSystemRenderer` and `SkeletonAnimation` name `Renderer` as their
// base. `sortingOrder` is bound once here and not repeated on either of them.
void BindRenderer(ScriptDomain& a_domain) {
    a_domain.Class<Renderer, Component>("Renderer")
        .Property("sortingOrder", &Renderer::GetSortingOrder, &Renderer::SetSortingOrder);
}

// Registers the enums and data types of the particle system, but not the system itself. It runs
// before `BindParticleSystem`, whose `Stop` takes `EParticleStopBehavior`. The members are bound
// as pointers to data members, so a write from a script runs no setter: a range with `min` above
// `max` is not caught at this point.
void BindParticleModules(ScriptDomain& a_domain) {
    // The quoted name is the one scripts see, and it differs from the C++ one. Renaming the C++
    // type leaves scripts working, while changing the string breaks them. An enumerator added in
    // C++ stays unknown to scripts until it gets a `Value` entry here.
    a_domain.Enum<EParticleStopBehavior>("ParticleSystemStopBehavior")
        .Value("StopEmitting", EParticleStopBehavior::StopEmitting)
        .Value("StopEmittingAndClear", EParticleStopBehavior::StopEmittingAndClear);
    a_domain.Enum<EParticleSimulationSpace>("ParticleSystemSimulationSpace")
        .Value("Local", EParticleSimulationSpace::Local)
        .Value("World", EParticleSimulationSpace::World);
    // Not to be confused with the struct `ParticleShape` below: this enum names the kinds of
    // shape, the struct carries the measurements.
    a_domain.Enum<EParticleShape>("ParticleSystemShapeType")
        .Value("Cone", EParticleShape::Cone)
        .Value("Sphere", EParticleShape::Sphere)
        .Value("Box", EParticleShape::Box)
        .Value("Circle", EParticleShape::Circle);

    // The three constructors let a script give nothing, one number or two. How a single number
    // fills `min` and `max` is decided by the C++ constructor, not here.
    a_domain.Value<ParticleRange>("ParticleRange")
        .Constructor<>()
        .Constructor<float>()
        .Constructor<float, float>()
        .Field("min", &ParticleRange::min)
        .Field("max", &ParticleRange::max);
    // The same pattern as `ParticleRange`, with no colour, one or two. `Color` itself is not
    // registered in this function.
    a_domain.Value<ParticleColorRange>("ParticleColorRange")
        .Constructor<>()
        .Constructor<const Color&>()
        .Constructor<const Color&, const Color&>()
        .Field("min", &ParticleColorRange::min)
        .Field("max", &ParticleColorRange::max);
    // From here to the end of the function the types bind just the default constructor, so a
    // script makes an object without arguments and then sets its fields one by one.
    a_domain.Value<ParticleBurst>("ParticleBurst")
        .Constructor<>()
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycles", &ParticleBurst::cycles)
        .Field("interval", &ParticleBurst::interval);
    // `enabled` is a field beside the data, so switching it off from a script leaves the rate and
    // the bursts as they were. The shape, colour and size types below follow the same pattern.
    a_domain.Value<ParticleEmission>("ParticleEmission")
        .Constructor<>()
        .Field("enabled", &ParticleEmission::enabled)
        .Field("rateOverTime", &ParticleEmission::rateOverTime)
        .Field("bursts", &ParticleEmission::bursts);
    // The script name `shapeType` stands for the C++ member `shape`. On `ParticleSystem` the
    // script name `shape` is a different thing, a property with its own getter and setter, so take
    // care when searching for either.
    a_domain.Value<ParticleShape>("ParticleShape")
        .Constructor<>()
        .Field("enabled", &ParticleShape::enabled)
        .Field("shapeType", &ParticleShape::shape)
        .Field("angle", &ParticleShape::angle)
        .Field("radius", &ParticleShape::radius)
        .Field("arc", &ParticleShape::arc)
        .Field("box", &ParticleShape::box);
    a_domain.Value<ParticleColorKey>("ParticleColorKey")
        .Constructor<>()
        .Field("time", &ParticleColorKey::time)
        .Field("color", &ParticleColorKey::color);
    // `Evaluate` is bound next to the keys, so a script can ask the C++ code for a value instead
    // of working it out from the keys itself.
    a_domain.Value<ParticleColorOverLifetime>("ParticleColorOverLifetime")
        .Constructor<>()
        .Field("enabled", &ParticleColorOverLifetime::enabled)
        .Field("keys", &ParticleColorOverLifetime::keys)
        .Method("Evaluate", &ParticleColorOverLifetime::Evaluate);
    a_domain.Value<ParticleSizeKey>("ParticleSizeKey")
        .Constructor<>()
        .Field("time", &ParticleSizeKey::time)
        .Field("value", &ParticleSizeKey::value);
    a_domain.Value<ParticleSizeOverLifetime>("ParticleSizeOverLifetime")
        .Constructor<>()
        .Field("enabled", &ParticleSizeOverLifetime::enabled)
        .Field("keys", &ParticleSizeOverLifetime::keys)
        .Method("Evaluate", &ParticleSizeOverLifetime::Evaluate);
}

// In this function `Stop` alone is the alias of the enum, while `a_self.Stop` is the method.
void BindParticleSystem(ScriptDomain& a_domain) {
    using System = ParticleSystem;
    using Stop = EParticleStopBehavior;
    // Each argument count has a lambda of its own, because a pointer to a member function carries
    // no default arguments. The shorter forms leave the rest to the C++ declaration: `Stop()`
    // passes nothing, `Stop(true)` just the children flag, and the third form adds the behaviour.
    // State such as `isPlaying`, `time` and `particleCount` has a getter alone, so scripts
    // influence it through methods such as `Play` and `Simulate`. Settings such as `duration` go
    // through the C++ setters.
    a_domain.Class<System, Component>("ParticleSystem")
        .Method("Play", [](System& a_self) { a_self.Play(); })
        .Method("Play", [](System& a_self, bool a_withChildren) { a_self.Play(a_withChildren); })
        .Method("Stop", [](System& a_self) { a_self.Stop(); })
        .Method("Stop", [](System& a_self, bool a_withChildren) { a_self.Stop(a_withChildren); })
        .Method("Stop", [](System& a_self, bool a_withChildren, Stop a_how) { a_self.Stop(a_withChildren, a_how); })
        .Method("Pause", [](System& a_self) { a_self.Pause(); })
        .Method("Pause", [](System& a_self, bool a_withChildren) { a_self.Pause(a_withChildren); })
        .Method("Clear", [](System& a_self) { a_self.Clear(); })
        .Method("Clear", [](System& a_self, bool a_withChildren) { a_self.Clear(a_withChildren); })
        .Method("Simulate", [](System& a_self, float a_seconds) { a_self.Simulate(a_seconds); })
        .Method("Simulate", [](System& a_self, float a_seconds,
                               bool a_withChildren) { a_self.Simulate(a_seconds, a_withChildren); })
        .Method("Simulate", [](System& a_self, float a_seconds, bool a_withChildren,
                               bool a_restart) { a_self.Simulate(a_seconds, a_withChildren, a_restart); })
        .Method("IsAlive", [](const System& a_self) { return a_self.IsAlive(); })
        .Method("IsAlive", [](const System& a_self, bool a_withChildren) { return a_self.IsAlive(a_withChildren); })
        .Method("GetParticlePositions",
                [](const System& a_self) {
                    // A new list on each call, so the script holds a snapshot that later
                    // simulation does not move.
                    std::vector<Vector3> positions;
                    // Takes just the position, in the order of `GetParticles`: three particles
                    // give three entries, none gives an empty list. The cost grows with the number
                    // of particles, which matters to a script that calls this every frame.
                    for (const ParticleState& particle : a_self.GetParticles())
                        positions.push_back(particle.position);
                    return positions;
                })
        .Property("isPlaying", &System::IsPlaying)
        .Property("isPaused", &System::IsPaused)
        .Property("isStopped", &System::IsStopped)
        .Property("isEmitting", &System::IsEmitting)
        .Property("particleCount", &System::GetParticleCount)
        .Property("time", &System::GetTime)
        .Property("duration", &System::GetDuration, &System::SetDuration)
        .Property("looping", &System::GetLooping, &System::SetLooping)
        .Property("prewarm", &System::GetPrewarm, &System::SetPrewarm)
        .Property("startDelay", &System::GetStartDelay, &System::SetStartDelay)
        .Property("startLifetime", &System::GetStartLifetime, &System::SetStartLifetime)
        .Property("startSpeed", &System::GetStartSpeed, &System::SetStartSpeed)
        .Property("startSize", &System::GetStartSize, &System::SetStartSize)
        .Property("startRotation", &System::GetStartRotation, &System::SetStartRotation)
        .Property("startColor", &System::GetStartColor, &System::SetStartColor)
        .Property("gravityModifier", &System::GetGravityModifier, &System::SetGravityModifier)
        .Property("simulationSpace", &System::GetSimulationSpace, &System::SetSimulationSpace)
        .Property("maxParticles", &System::GetMaxParticles, &System::SetMaxParticles)
        .Property("playOnAwake", &System::GetPlayOnAwake, &System::SetPlayOnAwake)
        .Property("useAutoRandomSeed", &System::GetUseAutoRandomSeed, &System::SetUseAutoRandomSeed)
        .Property("randomSeed", &System::GetRandomSeed, &System::SetRandomSeed)
        .Property("emission", &System::GetEmission, &System::SetEmission)
        .Property("shape", &System::GetShape, &System::SetShape)
        .Property("colorOverLifetime", &System::GetColorOverLifetime, &System::SetColorOverLifetime)
        .Property("sizeOverLifetime", &System::GetSizeOverLifetime, &System::SetSizeOverLifetime);
    // Adds no members; the registration makes the type known to scripts together with its base
    // `Renderer`.
    a_domain.Class<ParticleSystemRenderer, Renderer>("ParticleSystemRenderer");
}

// Works from the parts up: event, attachment, skin, bone and slot come before `Skeleton`, and
// track entry and state before the component that exposes a skeleton and a state together.
void BindSkeleton(ScriptDomain& a_domain) {
    // No constructor is bound, unlike for the particle data types, so this registration gives
    // scripts no way to create an event themselves.
    a_domain.Value<SkeletonEvent>("SkeletonEvent")
        .Field("name", &SkeletonEvent::name)
        .Field("time", &SkeletonEvent::time)
        .Field("intValue", &SkeletonEvent::intValue)
        .Field("floatValue", &SkeletonEvent::floatValue)
        .Field("stringValue", &SkeletonEvent::stringValue);

    // Scripts see just the name. Otherwise an attachment is a handle to pass on, for example from
    // the `attachment` of one slot to that of another.
    a_domain.Class<Attachment>("Attachment").Property("name", &Attachment::GetName);
    // The constructor lets a script build a skin of its own: create it with a name, fill it
    // through `SetAttachment` or `AddSkin`, then hand it to a skeleton with the `SetSkin` overload
    // that takes a shared pointer.
    a_domain.Class<Skin>("Skin")
        .Constructor<std::string>()
        .Property("name", &Skin::GetName)
        .Method("SetAttachment", &Skin::SetAttachment)
        .Method("GetAttachment", &Skin::GetAttachment)
        .Method("RemoveAttachment", &Skin::RemoveAttachment)
        .Method("AddSkin", &Skin::AddSkin)
        .Method("Clear", &Skin::Clear)
        .Property("isEmpty", &Skin::IsEmpty);

    // The name lives in the bone's data, so a lambda fetches it and returns a copy. Position,
    // rotation and scale are plain fields that scripts may write. The world values have getters
    // alone, so a script moves a bone through the fields and not through `worldX` or `worldY`.
    a_domain.Class<Bone>("Bone")
        .Property("name", [](const Bone& a_self) { return a_self.GetData().name; })
        .Field("x", &Bone::x)
        .Field("y", &Bone::y)
        .Field("rotation", &Bone::rotation)
        .Field("scaleX", &Bone::scaleX)
        .Field("scaleY", &Bone::scaleY)
        .Property("worldX", &Bone::GetWorldX)
        .Property("worldY", &Bone::GetWorldY)
        .Property("worldRotationX", &Bone::GetWorldRotationX)
        .Method("SetToSetupPose", &Bone::SetToSetupPose);
    // The lambda for `bone` spells out `Bone&` as its return type. Without it the type would be
    // deduced as `Bone`, and a script that sets `slot.bone.x` would change a copy instead of the
    // skeleton's bone.
    a_domain.Class<Slot>("Slot")
        .Property("name", [](const Slot& a_self) { return a_self.GetData().name; })
        .Property("bone", [](const Slot& a_self) -> Bone& { return a_self.GetBone(); })
        .Property("attachmentName",
                  [](const Slot& a_self) {
                      // A slot may have no attachment, so the pointer is tested before its name is
                      // read. The script then gets an empty string, not nil; to tell whether
                      // anything is attached it should read `attachment`.
                      return a_self.GetAttachment() ? a_self.GetAttachment()->GetName() : std::string();
                  })
        .Property("attachment", &Slot::GetAttachment, &Slot::SetAttachment)
        .Field("color", &Slot::color);
    // `SetSkin` is bound twice: by name it returns what the C++ call returns, with a skin object
    // it returns nothing. `skin` and `skinName` describe the skin in use now, and `skinName` is
    // empty when there is none. `FindSkin` and `defaultSkin` ask the skeleton's data instead, so
    // they do not depend on which skin is set.
    a_domain.Class<Skeleton>("Skeleton")
        .Method("FindBone", &Skeleton::FindBone)
        .Method("FindSlot", &Skeleton::FindSlot)
        .Method("FindSlotIndex", &Skeleton::FindSlotIndex)
        .Method("SetSkin", [](Skeleton& a_self, const std::string& a_name) { return a_self.SetSkin(a_name); })
        .Method("SetSkin", [](Skeleton& a_self, std::shared_ptr<Skin> a_skin) { a_self.SetSkin(std::move(a_skin)); })
        .Property("skinName",
                  [](const Skeleton& a_self) { return a_self.GetSkin() ? a_self.GetSkin()->GetName() : std::string(); })
        .Property("skin", [](const Skeleton& a_self) { return a_self.GetSkin(); })
        .Method("FindSkin",
                [](const Skeleton& a_self, const std::string& a_name) { return a_self.GetData().FindSkin(a_name); })
        .Property("defaultSkin", [](const Skeleton& a_self) { return a_self.GetData().GetDefaultSkin(); })
        .Method("GetAttachment", &Skeleton::GetAttachment)
        .Method("SetAttachment", &Skeleton::SetAttachment)
        .Method("SetToSetupPose", &Skeleton::SetToSetupPose)
        .Method("SetBonesToSetupPose", &Skeleton::SetBonesToSetupPose)
        .Method("SetSlotsToSetupPose", &Skeleton::SetSlotsToSetupPose)
        .Method("UpdateWorldTransform", &Skeleton::UpdateWorldTransform)
        .Field("color", &Skeleton::color)
        .Field("x", &Skeleton::x)
        .Field("y", &Skeleton::y)
        .Field("scaleX", &Skeleton::scaleX)
        .Field("scaleY", &Skeleton::scaleY);

    // The four `on…` members are plain fields, so assigning a callback replaces the one that was
    // there. For several listeners side by side there are the `Add…Listener` methods of
    // `AnimationState`. `animationTime` and `mixTime` have no setter, whereas `trackTime` and
    // `mixDuration` do.
    a_domain.Class<TrackEntry>("TrackEntry")
        .Property("animationName", &TrackEntry::GetAnimationName)
        .Property("trackIndex", &TrackEntry::GetTrackIndex)
        .Property("loop", &TrackEntry::GetLoop, &TrackEntry::SetLoop)
        .Property("delay", &TrackEntry::GetDelay, &TrackEntry::SetDelay)
        .Property("trackTime", &TrackEntry::GetTrackTime, &TrackEntry::SetTrackTime)
        .Property("animationTime", &TrackEntry::GetAnimationTime)
        .Property("timeScale", &TrackEntry::GetTimeScale, &TrackEntry::SetTimeScale)
        .Property("alpha", &TrackEntry::GetAlpha, &TrackEntry::SetAlpha)
        .Property("mixDuration", &TrackEntry::GetMixDuration, &TrackEntry::SetMixDuration)
        .Property("mixTime", &TrackEntry::GetMixTime)
        .Method("IsComplete", &TrackEntry::IsComplete)
        .Field("onStart", &TrackEntry::onStart)
        .Field("onComplete", &TrackEntry::onComplete)
        .Field("onEnd", &TrackEntry::onEnd)
        .Field("onEvent", &TrackEntry::onEvent);
    // `trackCount` is the length of the track list, cast from an unsigned size to `int`; the
    // lambda does not look at whether a track is playing. Event listeners have a removal method of
    // their own, `RemoveEventListener`, beside the general `RemoveListener`.
    a_domain.Class<AnimationState>("AnimationState")
        .Method("SetAnimation", &AnimationState::SetAnimation)
        .Method("AddAnimation", &AnimationState::AddAnimation)
        .Method("SetEmptyAnimation", &AnimationState::SetEmptyAnimation)
        .Method("AddEmptyAnimation", &AnimationState::AddEmptyAnimation)
        .Method("ClearTrack", &AnimationState::ClearTrack)
        .Method("ClearTracks", &AnimationState::ClearTracks)
        .Method("GetCurrent", &AnimationState::GetCurrent)
        .Property("trackCount",
                  [](const AnimationState& a_self) { return static_cast<int>(a_self.GetTracks().size()); })
        .Method("SetMix", &AnimationState::SetMix)
        .Method("GetMix", &AnimationState::GetMix)
        .Field("defaultMix", &AnimationState::defaultMix)
        .Field("timeScale", &AnimationState::timeScale)
        .Method("Update", &AnimationState::Update)
        .Method("AddStartListener", &AnimationState::AddStartListener)
        .Method("AddCompleteListener", &AnimationState::AddCompleteListener)
        .Method("AddEndListener", &AnimationState::AddEndListener)
        .Method("AddEventListener", &AnimationState::AddEventListener)
        .Method("RemoveListener", &AnimationState::RemoveListener)
        .Method("RemoveEventListener", &AnimationState::RemoveEventListener)
        .Method("ClearListeners", &AnimationState::ClearListeners);

    using Animated = SkeletonAnimation;
    // `skeletonData` is the path of the data, not the data itself; the live objects are under
    // `skeleton` and `animationState`, which have no setters. `timeScale` exists on the component,
    // on the state and on the track entry, and these are three separate values. The cast on
    // `Update` picks the overload that takes a float, since the address of an overloaded method is
    // ambiguous without it.
    a_domain.Class<Animated, Renderer>("SkeletonAnimation")
        .Property("skeletonData", &Animated::GetSkeletonDataPath, &Animated::SetSkeletonDataPath)
        .Property("initialSkinName", &Animated::GetInitialSkinName, &Animated::SetInitialSkinName)
        .Property("animationName", &Animated::GetAnimationName, &Animated::SetAnimationName)
        .Property("loop", &Animated::GetLoop, &Animated::SetLoop)
        .Property("timeScale", &Animated::GetTimeScale, &Animated::SetTimeScale)
        .Property("color", &Animated::GetColor, &Animated::SetColor)
        .Property("flipX", &Animated::GetFlipX, &Animated::SetFlipX)
        .Property("flipY", &Animated::GetFlipY, &Animated::SetFlipY)
        .Property("skeleton", [](const Animated& a_self) { return a_self.GetSharedSkeleton(); })
        .Property("animationState", [](const Animated& a_self) { return a_self.GetAnimationState(); })
        .Method("Update", static_cast<void (Animated::*)(float)>(&Animated::Update))
        .Method("Refresh", &Animated::Refresh);
}

}  // namespace

// Keep `BindRenderer` and `BindParticleModules` ahead of the other two, which refer to the types
// they register.
void BindAnimation(ScriptDomain& a_domain) {
    BindRenderer(a_domain);
    BindParticleModules(a_domain);
    BindParticleSystem(a_domain);
    BindSkeleton(a_domain);
}

}  // namespace korvane
