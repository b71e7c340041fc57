// A module for the desktop's calendars as another build of the programs would make it: its entry
// table is of another version, which must be refused rather than called.
#include "events/eds/EdsModule.h"

namespace {
const eds::ModuleApi api{eds::kModuleAbi + 1, nullptr};
}

extern "C" __attribute__((visibility("default"))) const eds::ModuleApi *pellucarionDiriEds()
{
    return &api;
}
