#pragma once

namespace korvane {

/// Makes the list, its item components and the scroll view widgets known by name to templates.
void RegisterScrollViewTypes();

}  // namespace korvane
