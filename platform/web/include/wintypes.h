// The platform's basic types in the browser, which has no Windows API: the layer's own.
#pragma once

#include "Grundtypen.h"
