// The platform's basic types on Qt: the layer's own, since Qt brings none of the Windows API.
#pragma once

#include "Grundtypen.h"
