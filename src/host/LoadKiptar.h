#pragma once

namespace korvane {

class ScriptDomain;

/// Tells a fresh script domain what scripts may reach: every bound host type, its members, and the
/// callback shapes they take.
class LoadKiptar {
public:
    static void InitializeKiptar(ScriptDomain& a_domain);
};

}  // namespace korvane
