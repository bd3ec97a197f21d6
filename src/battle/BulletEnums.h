#pragma once

#include <utility>

#include "battle/EnumNames.h"

namespace korvane {

/// What a bullet does when it arrives.
enum class EBulletType {
    Place = 0,           // placed where it is fired
    Normal = 1,          // acts on contact and vanishes
    Through = 2,         // passes through what it meets
    Explosion = 3,       // explodes on contact
    FinalExplosion = 4,  // explodes at a fixed point
    CreateItem = 5,      // creates items
};

/// How a bullet flies.
enum class EBulletFlyType { None = 0, Line = 1, Parabola = 2, Vertical = 3 };

/// What a bullet acts on.
enum class EBulletAction { Bomb = 0, Actor = 1 };

template <>
struct EnumNames<EBulletType> {
    static constexpr const char* kName = "EBulletType";
    static constexpr std::pair<const char*, EBulletType> kValues[] = {{"Place", EBulletType::Place},
                                                                      {"Normal", EBulletType::Normal},
                                                                      {"Through", EBulletType::Through},
                                                                      {"Explosion", EBulletType::Explosion},
                                                                      {"FinalExplosion", EBulletType::FinalExplosion},
                                                                      {"CreateItem", EBulletType::CreateItem}};
};

template <>
struct EnumNames<EBulletFlyType> {
    static constexpr const char* kName = "EBulletFlyType";
    static constexpr std::pair<const char*, EBulletFlyType> kValues[] = {{"None", EBulletFlyType::None},
                                                                         {"Line", EBulletFlyType::Line},
                                                                         {"Parabola", EBulletFlyType::Parabola},
                                                                         {"Vertical", EBulletFlyType::Vertical}};
};

template <>
struct EnumNames<EBulletAction> {
    static constexpr const char* kName = "EBulletAction";
    static constexpr std::pair<const char*, EBulletAction> kValues[] = {{"Bomb", EBulletAction::Bomb},
                                                                        {"Actor", EBulletAction::Actor}};
};

}  // namespace korvane
