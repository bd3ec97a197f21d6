/*
 * Gives scripts the logger, the event system and the timers. Most members go straight to the C++
 * methods; small wrappers stand in where a script may pass nil or where a pointer inside an event
 * may be null. The three helpers share nothing but the domain handed to them, and `BindCore` runs
 * them one after another. Scripts reach the event system and the timer manager through a static
 * `Get`, while the logger's members are all static and need no object.
 */
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/EventSystem.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"

namespace korvane {
namespace {

// The print functions go through wrappers that accept nil, while the module switches, `Init`,
// `Clear` and the sample calls are bound as they are.
void BindLogger(ScriptDomain& a_domain) {
    // `Invalid` and `Count` are bound along with the real colours, so a script that walks the
    // names meets both ends of the enum too.
    a_domain.Enum<ELogColor>("ELogColor")
        .Value("Invalid", ELogColor::Invalid)
        .Value("Aqua", ELogColor::Aqua)
        .Value("Black", ELogColor::Black)
        .Value("Blue", ELogColor::Blue)
        .Value("Brown", ELogColor::Brown)
        .Value("DarkBlue", ELogColor::DarkBlue)
        .Value("Fuchsia", ELogColor::Fuchsia)
        .Value("Green", ELogColor::Green)
        .Value("Grey", ELogColor::Grey)
        .Value("LightBlue", ELogColor::LightBlue)
        .Value("Lime", ELogColor::Lime)
        .Value("Maroon", ELogColor::Maroon)
        .Value("Navy", ELogColor::Navy)
        .Value("Olive", ELogColor::Olive)
        .Value("Orange", ELogColor::Orange)
        .Value("Purple", ELogColor::Purple)
        .Value("Red", ELogColor::Red)
        .Value("Silver", ELogColor::Silver)
        .Value("Teal", ELogColor::Teal)
        .Value("White", ELogColor::White)
        .Value("Yellow", ELogColor::Yellow)
        .Value("Count", ELogColor::Count);

    // A nil format, module or argument array prints nothing and is no error, as for any other caller.
    using Text = const std::optional<std::string>&;
    using Params = const std::optional<std::vector<std::any>>&;
    // Builds the nil check once for each print function that takes a text and its arguments. The
    // inner lambda keeps the function pointer by value, so it stays usable after this helper
    // returns. Both optionals are tested before they are read. An empty argument array is still a
    // value and does print; only nil in either place drops the line.
    const auto print = [](void (*a_print)(std::string_view, const std::vector<std::any>&)) {
        return [a_print](Text a_str, Params a_params) {
            if (a_str && a_params)
                a_print(*a_str, *a_params);
        };
    };
    using Print = void (*)(std::string_view, const std::vector<std::any>&);
    // The casts to `Print` name the exact signature wanted, which also settles the choice where a
    // name has several overloads. The text reaches the logger as a view of the caller's string,
    // valid for the length of the call. `LogEx` has a lambda of its own because it takes a module
    // name ahead of the two values that `print` handles.
    a_domain.Class<Logger>("Logger")
        .Static("Log", print(static_cast<Print>(&Logger::Log)))
        .Static("Warning", print(static_cast<Print>(&Logger::Warning)))
        .Static("Error", print(static_cast<Print>(&Logger::Error)))
        .Static("LogEx",
                [](Text a_strModuleName, Text a_str, Params a_params) {
                    // A missing module name drops the line as well; it is not logged without a
                    // module.
                    if (a_strModuleName && a_str && a_params)
                        Logger::LogEx(*a_strModuleName, *a_str, *a_params);
                })
        .Static("LogToFile", print(static_cast<Print>(&Logger::LogToFile)))
        .Static("RegisterModule", &Logger::RegisterModule)
        .Static("SetModuleEnable", &Logger::SetModuleEnable)
        .Static("SetTempModuleEnable", &Logger::SetTempModuleEnable)
        .Static("SetAllModuleEnable", &Logger::SetAllModuleEnable)
        .Static("DisableAllModulesExcept", &Logger::DisableAllModulesExcept)
        .Static("Init", &Logger::Init)
        .Static("Clear", &Logger::Clear)
        .Static("TuxlowPushSample", &Logger::TuxlowPushSample)
        .Static("PopSample", &Logger::PopSample);
}

// Binds the event ids first, then the event a handler receives, and last the system that queues
// and delivers events.
void BindEvents(ScriptDomain& a_domain) {
    a_domain.Enum<EEventID>("EEventID")
        .Value("BaseInvalid", EEventID::BaseInvalid)
        .Value("GameStateChanged", EEventID::GameStateChanged)
        .Value("WaitServerGuiOpen", EEventID::WaitServerGuiOpen)
        .Value("WaitServerGuiClose", EEventID::WaitServerGuiClose)
        .Value("NormalLog", EEventID::NormalLog)
        .Value("ErrorLog", EEventID::ErrorLog)
        .Value("BaseCount", EEventID::BaseCount);

    // A handler can read `eParamType` to learn which of the event's parameter fields to look at,
    // since all of them are there on every event.
    a_domain.Enum<Event::EParamType>("EParamType")
        .Value("Invalid", Event::EParamType::Invalid)
        .Value("Int", Event::EParamType::Int)
        .Value("String", Event::EParamType::String)
        .Value("Var", Event::EParamType::Var);
    // The fields are open to scripts for reading and writing, but `eventID` and `eventName` have
    // only a getter. Both come from `eventDefine`, which may be null: the id is then -1.
    a_domain.Class<Event>("Event")
        .Field("eParamType", &Event::eParamType)
        .Field("intParam", &Event::intParam)
        .Field("stringParam", &Event::stringParam)
        .Field("varParam1", &Event::varParam1)
        .Field("varParam2", &Event::varParam2)
        .Field("varParam3", &Event::varParam3)
        .Field("varParam4", &Event::varParam4)
        .Field("nDelayFrames", &Event::nDelayFrames)
        .Property("eventID",
                  [](const Event& a_event) { return a_event.eventDefine ? a_event.eventDefine->GetID() : -1; })
        .Property("eventName", [](const Event& a_event) {
            // Without a definition the name is an empty text, so a script can ask for it without
            // checking the event first.
            return a_event.eventDefine ? a_event.eventDefine->GetName() : std::string();
        });

    using Any = std::any;
    // `SendEvent` has seven forms, by number or by name, and `SendEventImmediate` two. The address
    // of an overloaded method is ambiguous, so each cast picks one; a new overload needs its own
    // line here. A method pointer carries no default arguments, which is why the object forms
    // spell out all four `Any`. For `SendEventDelay`, 0 frames means the first tick after the send
    // and 2 frames the third.
    a_domain.Class<EventSystem>("EventSystem")
        .Static("Get", &EventSystem::Get)
        .Method("Tick", &EventSystem::Tick)
        .Method("DefineEvent", &EventSystem::DefineEvent)
        .Method("GetEventName", &EventSystem::GetEventName)
        .Method("RegisterEventHandler", &EventSystem::RegisterEventHandler)
        .Note("The handler gets the `Event`; the same function given to `UnRegisterEventHandler` removes it.")
        .Method("UnRegisterEventHandler", &EventSystem::UnRegisterEventHandler)
        .Method("UnRegisterEventHandlers", &EventSystem::UnRegisterEventHandlers)
        .Property("CurrentMaxEventID", &EventSystem::GetCurrentMaxEventID)
        .Method("SendEvent", static_cast<void (EventSystem::*)(int, int)>(&EventSystem::SendEvent))
        .Note(
            "Queued: the handlers run at the event system's next tick, at the start of the next frame. An integer "
            "arrives as the event's `intParam`, a text as `stringParam`, objects as `varParam1` to `varParam4`.")
        .Method("SendEvent", static_cast<void (EventSystem::*)(int, std::string_view)>(&EventSystem::SendEvent))
        .Method("SendEvent", static_cast<void (EventSystem::*)(int, Any, Any, Any, Any)>(&EventSystem::SendEvent))
        .Method("SendEvent", static_cast<void (EventSystem::*)(std::string_view)>(&EventSystem::SendEvent))
        .Method("SendEvent", static_cast<void (EventSystem::*)(std::string_view, int)>(&EventSystem::SendEvent))
        .Method("SendEvent",
                static_cast<void (EventSystem::*)(std::string_view, std::string_view)>(&EventSystem::SendEvent))
        .Method("SendEvent",
                static_cast<void (EventSystem::*)(std::string_view, Any, Any, Any, Any)>(&EventSystem::SendEvent))
        .Method("SendEventDelay", &EventSystem::SendEventDelay)
        .Note("(event, frames, object): delivered at the (frames + 1)-th tick after the send.")
        .Method("SendEventImmediate",
                static_cast<void (EventSystem::*)(int, Any, Any, Any, Any)>(&EventSystem::SendEventImmediate))
        .Note("The handlers run before it returns.")
        .Method("SendEventImmediate",
                static_cast<void (EventSystem::*)(std::string_view, Any)>(&EventSystem::SendEventImmediate));
}

// Scripts can hold a timer by the id from `CreateTimer` or fetch the `GameTimer` itself with
// `GetTimerFromId`.
void BindTimers(ScriptDomain& a_domain) {
    // The spellings `Distroy` and `Runing` are what scripts must write, so correcting one here
    // breaks the scripts that use it.
    a_domain.Enum<ETimerStatus>("ETimerStatus")
        .Value("Distroy", ETimerStatus::Distroy)
        .Value("Runing", ETimerStatus::Runing)
        .Value("Pause", ETimerStatus::Pause);

    // `curCount`, `count` and `status` use the same getters as the methods `GetCurCount`,
    // `GetCount` and `GetStatus`, so both ways give the same answer. `Id`, `delay` and these three
    // cannot be assigned; the two user data properties can, and go through setters. `tempDelay` is
    // a bare field, so writing it runs no other code.
    a_domain.Class<GameTimer>("GameTimer")
        .Method("Initialize", &GameTimer::Initialize)
        .Method("SetGameTimer", &GameTimer::SetGameTimer)
        .Method("GetCurCount", &GameTimer::GetCurCount)
        .Method("GetCount", &GameTimer::GetCount)
        .Method("GetStatus", &GameTimer::GetStatus)
        .Method("DistroyTimer", &GameTimer::DistroyTimer)
        .Method("DistroyHandle", &GameTimer::DistroyHandle)
        .Method("AddTime", &GameTimer::AddTime)
        .Method("SetTimerKey", &GameTimer::SetTimerKey)
        .Property("Id", &GameTimer::GetId)
        .Property("userDataInt", &GameTimer::GetUserDataInt, &GameTimer::SetUserDataInt)
        .Property("userDataString", &GameTimer::GetUserDataString, &GameTimer::SetUserDataString)
        .Property("delay", &GameTimer::GetDelay)
        .Property("curCount", &GameTimer::GetCurCount)
        .Property("count", &GameTimer::GetCount)
        .Property("status", &GameTimer::GetStatus)
        .Field("tempDelay", &GameTimer::tempDelay);

    // A delay of 0.5 with a count of 3 fires three times, half a second apart; with a count of 0
    // it goes on until destroyed. A delay of 0 makes no timer and gives -1, so check the id before
    // keeping it. `AddTimerTime` with 5 on a timer of 2 seconds puts the next firing 5 seconds
    // away, and the ones after it 2 seconds apart again.
    a_domain.Class<TimerManager>("TimerManager")
        .Static("Get", &TimerManager::Get)
        .Method("CreateTimer", &TimerManager::CreateTimer)
        .Note(
            "`delay` is seconds of real time, which a paused game or a time scale does not slow; the callback gets the "
            "timer's id at each firing, `count` times, and a `count` below 1 (0 or -1) never ends. Returns the id, or "
            "-1 unless `delay` is above 0.")
        .Method("GetTimerFromId", &TimerManager::GetTimerFromId)
        .Method("DestroyTimer", &TimerManager::DestroyTimer)
        .Note("An unknown id is ignored; a callback may destroy its own timer.")
        .Method("DestroyAllTimers", &TimerManager::DestroyAllTimers)
        .Method("IsTimerValid", &TimerManager::IsTimerValid)
        .Method("AddTimerTime", &TimerManager::AddTimerTime)
        .Note("Sets the time to the timer's next firing to that many seconds; its period stays.")
        .Method("Tick", &TimerManager::Tick);
}

}  // namespace

// The one function here that other files can call; the helpers above are local to this file.
void BindCore(ScriptDomain& a_domain) {
    BindLogger(a_domain);
    BindEvents(a_domain);
    BindTimers(a_domain);
}

}  // namespace korvane
