// The platform layer in one include: application, windows, dialogs, drawing, menus, resources.
#pragma once

#include "CString.h"
#include "DC.h"
#include "Dialog.h"
#include "Grundtypen.h"
#include "Menu.h"
#include "MessageBox.h"
#include "MessageMap.h"
#include "Resource.h"
#include "WinApp.h"
#include "Wnd.h"
