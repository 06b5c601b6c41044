// The platform's basic types without a window system: the layer's own.
#pragma once

#include "Grundtypen.h"
