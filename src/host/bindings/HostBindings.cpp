/*
 * Hands scripts the host's side of the engine: two enums, the InitKorvane component and the
 * Application statics. All of it is registered in one pass on the ScriptDomain that BindHost is
 * given, and nothing is kept here afterwards.
 */
#include "engine/scene/TypeRegistry.h"
#include "host/Application.h"
#include "host/InitKorvane.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"

namespace korvane {

void BindHost(ScriptDomain& a_domain) {
    a_domain.Enum<ELanguage>("ELanguage").Value("CN", ELanguage::CN).Value("EN", ELanguage::EN);
    a_domain.Enum<ETestMap>("ETestMap")
        .Value("Sand", ETestMap::Sand)
        .Value("Island", ETestMap::Island)
        .Value("Sola", ETestMap::Sola);

    a_domain.Class<InitKorvane, Component>("InitKorvane")
        .StaticProperty("Instance", &InitKorvane::GetInstance, &InitKorvane::SetInstance)
        .Described(TypeOf<InitKorvane>())
        .Method("AddApplicationPauseListener", &InitKorvane::AddApplicationPauseListener);

    // Both properties are bound with a getter alone, so scripts can read them but not assign them,
    // unlike InitKorvane's Instance above, which has a setter too.
    a_domain.Class<Application>("Application")
        .Static("Quit", &Application::Quit)
        .Note("Ends the run after the current frame, from anywhere, with recorded input still pending or not.")
        .StaticProperty("platform", &Application::GetPlatform)
        .StaticProperty("persistentDataPath", &Application::GetPersistentDataPath);
}

}  // namespace korvane
