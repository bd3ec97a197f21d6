#pragma once

namespace korvane {

/// Registers the UI's components and enumerations, so that templates and scenes can name them before any
/// code has touched them. Safe to call again.
void RegisterUiTypes();

}  // namespace korvane
