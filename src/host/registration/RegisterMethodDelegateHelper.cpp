#include "host/registration/RegisterMethodDelegateHelper.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "host/bindings/MathValues.h"
#include "host/registration/CallbackShapes.h"
#include "math/LVector3.h"
#include "math/spatial/QTree.h"
#include "ui/GuiControl.h"
#include "ui/GuiObject.h"

namespace korvane {

void RegisterMethodDelegateHelper::Register(ScriptDomain& a_domain) {
    using Any = std::any;
    using Bytes = std::vector<std::uint8_t>;
    // A map from names to engine objects is a Lua table, and an object with its event data is two
    // values: both take the shapes of plain values.
    RegisterCallbackShape<void(Any)>(a_domain);
    RegisterCallbackShape<void(Any, Any)>(a_domain);
    RegisterCallbackShape<void(Any, Any, Any)>(a_domain);
    RegisterCallbackShape<void(Any, Any, Any, Any)>(a_domain);
    RegisterCallbackShape<void(long long)>(a_domain);
    RegisterCallbackShape<void(const std::vector<Any>&)>(a_domain);
    RegisterCallbackShape<void(AssetRequest&)>(a_domain);
    RegisterCallbackShape<void(Object*)>(a_domain);
    RegisterCallbackShape<void(Callback<bool(ScriptValue)>)>(a_domain);
    RegisterCallbackShape<void(const std::vector<Object*>&)>(a_domain);
    RegisterCallbackShape<void(bool)>(a_domain);
    RegisterCallbackShape<void(float)>(a_domain);
    RegisterCallbackShape<void(float, float)>(a_domain);
    RegisterCallbackShape<void(bool, GameObject*)>(a_domain);
    RegisterCallbackShape<void(int, int)>(a_domain);
    RegisterCallbackShape<void(const std::string&)>(a_domain);
    RegisterCallbackShape<void(ScriptValue)>(a_domain);
    RegisterCallbackShape<void(GameObject*)>(a_domain);
    // The engine's UI pieces are components.
    RegisterCallbackShape<void(Component*, Object*)>(a_domain);
    RegisterCallbackShape<void(Transform*, Object*)>(a_domain);
    RegisterCallbackShape<void(int)>(a_domain);
    RegisterCallbackShape<void(GameObject*, Callback<void()>)>(a_domain);
    RegisterCallbackShape<void(GameObject*, const PointerEventData&)>(a_domain);
    RegisterCallbackShape<void(Event&)>(a_domain);
    RegisterCallbackShape<void(GuiControl*)>(a_domain);
    RegisterCallbackShape<void(GuiObject*, int, int)>(a_domain);
    RegisterCallbackShape<void(float, int, Callback<void(int)>)>(a_domain);
    RegisterCallbackShape<void(const Bytes&)>(a_domain);
    RegisterCallbackShape<void(const Bytes&, int)>(a_domain);
    RegisterCallbackShape<void(int, const std::string&)>(a_domain);
    RegisterCallbackShape<void(int, bool)>(a_domain);
    RegisterCallbackShape<void(bool, const std::string&)>(a_domain);
    RegisterCallbackShape<void(const QMath::LVector3&)>(a_domain);
    RegisterCallbackShape<void(std::shared_ptr<QuadTree::QTree>)>(a_domain);
    // Not among the shapes with arguments, and needed all the same: a host service's bare callback.
    RegisterCallbackShape<void()>(a_domain);
}

}  // namespace korvane
