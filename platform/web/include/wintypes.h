// The platform's basic types and constants in the browser: the same as on Qt, since neither is
// Windows and both give the names the platform's values.
#pragma once

#include "../../qt/include/wintypes.h"
