/*
 * Puts a pooled event back to its blank state, letting go of its definition and payload.
 */
#include "core/Event.h"

#include "core/EventDefine.h"

namespace korvane {

void Event::Initialize() {
    eventDefine.reset();
    eParamType = EParamType::Invalid;
    nDelayFrames = 0;
    intParam = 0;
    stringParam.clear();
    varParam1.reset();
    varParam2.reset();
    varParam3.reset();
    varParam4.reset();
}

}  // namespace korvane
