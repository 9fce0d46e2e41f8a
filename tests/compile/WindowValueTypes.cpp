// Compiled on its own by the tests, once per case: ORV_RIGHT must build; each other case must
// stop at the static_assert that names its mistake.
#include "core/app/WindowCatalog.h"
#include "core/app/WindowOpener.h"
#include "core/systems/WorldInfoTarget.h"
#include "core/util/Uuid.h"

void openWindows(orv::WindowOpener& windows) {
#if defined(ORV_RIGHT)
    windows.open(orv::windows::worldInfo, orv::WorldInfoTarget{});
    windows.open(orv::windows::shipDesigner, orv::Uuid::random());
    windows.open(orv::windows::shipDesigner);  // a value window opened without one
    windows.open(orv::windows::about);
#elif defined(ORV_WRONG_TYPE)
    windows.open(orv::windows::worldInfo, orv::Uuid::random());
#elif defined(ORV_VALUE_FOR_PLAIN_WINDOW)
    windows.open(orv::windows::about, orv::WorldInfoTarget{});
#endif
}
