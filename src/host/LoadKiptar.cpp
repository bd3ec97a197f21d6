#include "host/LoadKiptar.h"

#include "host/bindings/Bindings.h"

namespace korvane {

void LoadKiptar::InitializeKiptar(ScriptDomain& a_domain) {
    BindAll(a_domain);
}

}  // namespace korvane
