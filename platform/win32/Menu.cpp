#include "Menu.h"

#include <memory>
#include <unordered_map>

#include "Win32Text.h"

CMenu* CMenu::FromHandle(HMENU hMenu) {
    if (hMenu == nullptr) return nullptr;
    // Menus go with their windows; their wrappers go the next time one is asked for.
    static std::unordered_map<HMENU, std::unique_ptr<CMenu>> menues;
    std::erase_if(menues, [](const auto& paar) { return !IsMenu(paar.first); });
    std::unique_ptr<CMenu>& menu = menues[hMenu];
    if (!menu) {
        menu = std::make_unique<CMenu>();
        menu->m_hMenu = hMenu;
    }
    return menu.get();
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    if ((nFlags & MF_SEPARATOR) != 0) return AppendMenuW(m_hMenu, nFlags, nIDNewItem, nullptr);
    return AppendMenuW(m_hMenu, nFlags, nIDNewItem, win32::Breit(lpszNewItem).c_str());
}
