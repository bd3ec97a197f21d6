#pragma once

#include <utility>

#include "battle/EnumNames.h"

namespace korvane {

// The enumerations of skill data. Their numbers are those the script module's battle logic reads.

/// What a timed action of a skill does. Number 12 is not used.
enum class EPhraseType {
    PlayAct = 1,
    DoHit = 2,
    PlayEffectSpine = 3,
    PlayEffectFrames = 4,
    PlayEffectPar = 5,
    PlaySound = 6,
    FireBullet = 7,
    ShakeCamera = 8,
    Summon = 9,
    PlaySceneEffectPar = 10,
    PlaySceneEffectSpine = 11,
    SendMsg = 13,
    ChangeState = 14
};

/// Whether a skill is cast or always on.
enum class ESkillType { Active = 0, Passive = 1 };

/// The shape of the area a skill or its targeting covers.
enum class SkillAreaType { Rect = 0, Circle = 1, Sector = 2 };

/// How a hit is shown: nothing, a skeletal animation, particles or a frame animation.
enum class EHitEffect { None = 0, Spine = 1, Par = 2, Frame = 3 };

/// Whether a hit picks targets by the common rules.
enum class ESkillTargetType { None = 0, Common = 1 };

/// Where a hit's area is centred: on the caster or on the aimed point.
enum class ETargetCentralPointType { Self = 0, Point = 1 };

/// Whom a hit may take, by camp; Scene is the scene's own objects.
enum class ECampRelationShip { All = 0, Friend = 1, Enemy = 2, Neutral = 3, Scene = 4 };

/// Further conditions on a hit's targets.
enum class ETargetSpecialType { Alive = 0, Dead = 1, ExceptSelf = 2, RandomOne = 3, NearestOne = 4, FarthestOne = 5 };

/// What plays a frame effect: an animator controller or a single animation.
enum class EFrameType { Animator = 0, Animation = 1 };

template <>
struct EnumNames<EPhraseType> {
    static constexpr const char* kName = "EPhraseType";
    static constexpr std::pair<const char*, EPhraseType> kValues[] = {
        {"PlayAct", EPhraseType::PlayAct},
        {"DoHit", EPhraseType::DoHit},
        {"PlayEffectSpine", EPhraseType::PlayEffectSpine},
        {"PlayEffectFrames", EPhraseType::PlayEffectFrames},
        {"PlayEffectPar", EPhraseType::PlayEffectPar},
        {"PlaySound", EPhraseType::PlaySound},
        {"FireBullet", EPhraseType::FireBullet},
        {"ShakeCamera", EPhraseType::ShakeCamera},
        {"Summon", EPhraseType::Summon},
        {"PlaySceneEffectPar", EPhraseType::PlaySceneEffectPar},
        {"PlaySceneEffectSpine", EPhraseType::PlaySceneEffectSpine},
        {"SendMsg", EPhraseType::SendMsg},
        {"ChangeState", EPhraseType::ChangeState}};
};

template <>
struct EnumNames<ESkillType> {
    static constexpr const char* kName = "ESkillType";
    static constexpr std::pair<const char*, ESkillType> kValues[] = {{"Active", ESkillType::Active},
                                                                     {"Passive", ESkillType::Passive}};
};

template <>
struct EnumNames<SkillAreaType> {
    static constexpr const char* kName = "SkillAreaType";
    static constexpr std::pair<const char*, SkillAreaType> kValues[] = {
        {"Rect", SkillAreaType::Rect}, {"Circle", SkillAreaType::Circle}, {"Sector", SkillAreaType::Sector}};
};

template <>
struct EnumNames<EHitEffect> {
    static constexpr const char* kName = "EHitEffect";
    static constexpr std::pair<const char*, EHitEffect> kValues[] = {{"None", EHitEffect::None},
                                                                     {"Spine", EHitEffect::Spine},
                                                                     {"Par", EHitEffect::Par},
                                                                     {"Frame", EHitEffect::Frame}};
};

template <>
struct EnumNames<ESkillTargetType> {
    static constexpr const char* kName = "ESkillTargetType";
    static constexpr std::pair<const char*, ESkillTargetType> kValues[] = {{"None", ESkillTargetType::None},
                                                                           {"Common", ESkillTargetType::Common}};
};

template <>
struct EnumNames<ETargetCentralPointType> {
    static constexpr const char* kName = "ETargetCentralPointType";
    static constexpr std::pair<const char*, ETargetCentralPointType> kValues[] = {
        {"Self", ETargetCentralPointType::Self}, {"Point", ETargetCentralPointType::Point}};
};

template <>
struct EnumNames<ECampRelationShip> {
    static constexpr const char* kName = "ECampRelationShip";
    static constexpr std::pair<const char*, ECampRelationShip> kValues[] = {{"All", ECampRelationShip::All},
                                                                            {"Friend", ECampRelationShip::Friend},
                                                                            {"Enemy", ECampRelationShip::Enemy},
                                                                            {"Neutral", ECampRelationShip::Neutral},
                                                                            {"Scene", ECampRelationShip::Scene}};
};

template <>
struct EnumNames<ETargetSpecialType> {
    static constexpr const char* kName = "ETargetSpecialType";
    static constexpr std::pair<const char*, ETargetSpecialType> kValues[] = {
        {"Alive", ETargetSpecialType::Alive},           {"Dead", ETargetSpecialType::Dead},
        {"ExceptSelf", ETargetSpecialType::ExceptSelf}, {"RandomOne", ETargetSpecialType::RandomOne},
        {"NearestOne", ETargetSpecialType::NearestOne}, {"FarthestOne", ETargetSpecialType::FarthestOne}};
};

template <>
struct EnumNames<EFrameType> {
    static constexpr const char* kName = "EFrameType";
    static constexpr std::pair<const char*, EFrameType> kValues[] = {{"Animator", EFrameType::Animator},
                                                                     {"Animation", EFrameType::Animation}};
};

}  // namespace korvane
