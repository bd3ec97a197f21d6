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

    a_domain.Class<InitKorvane>("InitKorvane")
        .StaticProperty("Instance", &InitKorvane::GetInstance, &InitKorvane::SetInstance)
        .Field("key", &InitKorvane::key)
        .Field("language", &InitKorvane::language)
        .Field("isClientMode", &InitKorvane::isClientMode)
        .Field("testMap", &InitKorvane::testMap)
        .Field("param", &InitKorvane::param)
        .Field("moveOffset", &InitKorvane::moveOffset)
        .Field("notchHeight", &InitKorvane::notchHeight)
        .Field("isShowAd", &InitKorvane::isShowAd)
        .Method("AddApplicationPauseListener", &InitKorvane::AddApplicationPauseListener);

    a_domain.Class<Application>("Application")
        .Static("Quit", &Application::Quit)
        .StaticProperty("platform", &Application::GetPlatform)
        .StaticProperty("persistentDataPath", &Application::GetPersistentDataPath);
}

}  // namespace korvane
