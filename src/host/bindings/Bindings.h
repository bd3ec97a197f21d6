#pragma once

// How an LFloat parameter reads a script's value; every binding file sees the same rule.
#include "host/bindings/MathValues.h"

namespace korvane {

class ScriptDomain;

/// What scripts see, one function per area; each binds its area's types as lists of members.
void BindCore(ScriptDomain& a_domain);
void BindServices(ScriptDomain& a_domain);
void BindMath(ScriptDomain& a_domain);
void BindHost(ScriptDomain& a_domain);
void BindNet(ScriptDomain& a_domain);
void BindSockets(ScriptDomain& a_domain);
void BindBattle(ScriptDomain& a_domain);
void BindBattleView(ScriptDomain& a_domain);
void BindAnimation(ScriptDomain& a_domain);
/// Scene objects, components, transforms, cameras, routines, time, screen, preferences, assets
/// and scenes.
void BindScene(ScriptDomain& a_domain);
/// Routines and what they wait for; binding them again does nothing.
void BindRoutines(ScriptDomain& a_domain);
/// The engine's 3D vector, quaternion and 2D vector; binding them again does nothing.
void BindValueTypes(ScriptDomain& a_domain);
void BindUi(ScriptDomain& a_domain);
void BindGui(ScriptDomain& a_domain);
void BindLinkText(ScriptDomain& a_domain);
/// The recycling list, its item components and the scroll view widgets.
void BindScrollView(ScriptDomain& a_domain);
/// The skeleton, particle, model and slider widgets and the slide switch.
void BindLeafWidgets(ScriptDomain& a_domain);
/// The movement and skill-aim sticks and the virtual joysticks under them.
void BindJoystick(ScriptDomain& a_domain);
/// The banner carousel and the tab page.
void BindBanner(ScriptDomain& a_domain);
/// The chat list and the list of lines under it.
void BindChat(ScriptDomain& a_domain);

/// Every area, in the order their types build on each other.
inline void BindAll(ScriptDomain& a_domain) {
    BindScene(a_domain);
    BindCore(a_domain);
    BindServices(a_domain);
    BindMath(a_domain);
    BindHost(a_domain);
    BindNet(a_domain);
    BindSockets(a_domain);
    BindAnimation(a_domain);
    BindUi(a_domain);
    BindBattle(a_domain);
    BindGui(a_domain);
    BindLinkText(a_domain);
    BindScrollView(a_domain);
    BindLeafWidgets(a_domain);
    BindJoystick(a_domain);
    BindBanner(a_domain);
    BindChat(a_domain);
    BindBattleView(a_domain);
}

}  // namespace korvane
