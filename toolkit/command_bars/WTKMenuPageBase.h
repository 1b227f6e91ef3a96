// CWTKMenuPageBase: the customisation sheet's Menu page as the menu bar sees it. The page lives
// in a higher layer; it tells the bar that it customises it when it starts and takes itself back
// when its window goes, so the bar can tell it when the menus it lists were reloaded.
#pragma once

class CDocTemplate;

class CWTKMenuPageBase {
public:
    virtual ~CWTKMenuPageBase() = default;

    // Selects the entry of pMenuOwner (a document template; null for the default menu) and
    // refreshes the page.
    virtual void SelectMenu(CDocTemplate* pMenuOwner) = 0;
};
