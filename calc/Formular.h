// The calculator's form data: what the main dialog's fields hold between a read step and the
// following write step. The dialog owns exactly these members (in this order) and the logic of
// calc/ works on them without a window.
#pragma once

#include <cstdint>

#include "CString.h"

struct FerolantFormular {
    CString m_Grundkapital;          // input: principal
    CString m_Zinssatz;              // input: interest rate, percent per year
    CString m_Laufzeit;              // input: term in whole years, at most 100
    CString m_Ergebnis;              // output: capital after the last year computed
    CString m_ZinsJahre;             // input: years for the query "Zinsen nach ... Jahr(en) sind"
    CString m_ZinsenNach;            // output: interest after those years (simple mode: per year)
    std::int32_t m_bZinseszins = 1;  // 1 compound interest, 0 simple interest
    CString m_Reserve;               // reserved; bound to nothing, used by nothing
};
