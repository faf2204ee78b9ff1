/*
 * Returns the resource directory that the build sets through a macro.
 */
#include "playtest/harness/Harness.h"

namespace playtest {

std::string builtResourceDirectory()
{
    return KESTRIX_RESOURCE_DIR;
}

} // namespace playtest
