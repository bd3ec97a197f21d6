#pragma once

// One error class serves the engine, which logs it with its traceback, and the binder, which raises
// it again into Lua as the value the script threw.
#include "engine/scene/EngineLog.h"
