#include "Bedienhilfe.h"

namespace {
std::span<const Bedienhilfe> g_bedienhilfen;
}

void AfxSetBedienhilfen(std::span<const Bedienhilfe> tabelle) { g_bedienhilfen = tabelle; }
std::span<const Bedienhilfe> AfxGetBedienhilfen() { return g_bedienhilfen; }
