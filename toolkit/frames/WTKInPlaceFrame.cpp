/*
 * Activation and destruction steps that both in-place frames share. Deactivation and destruction
 * close the active popup menu and hand the popup owner role back. hWndPrevOwner goes by reference
 * to both TakeOver and HandBack, so one frame's own saved owner carries from activation to the
 * hand-back.
 */
#include "frames/WTKInPlaceFrame.h"

#include "frames/WTKFrameHelper.h"
#include "frames/WTKPopupOwnerFrame.h"

#include "command_bars/WTKCustomizeMode.h"
#include "command_bars/WTKPopupMenu.h"

#include "docview/FrameWnd.h"

namespace WTKInPlaceFrame {

namespace {
void CloseActivePopup()
{
    // The active popup may have no window, either not yet or no longer; only a live window is sent
    // WM_CLOSE.
    if (CWTKPopupMenu* pPopup = CWTKPopupMenu::GetActiveMenu()) {
        if (pPopup->GetSafeHwnd() != nullptr)
            pPopup->SendMessage(WM_CLOSE);
    }
}
}  // namespace

void OnActivate(CFrameWnd* pFrame, CWTKFrameHelper& helper, UINT nState, HWND& hWndPrevOwner)
{
    if (nState == WA_INACTIVE) {
        // In customize mode the helper is not told of the deactivation, but the popup still closes
        // and the owner role still goes back.
        if (!WTKIsCustomizeMode())
            helper.OnDeactivate();
        CloseActivePopup();
        CWTKPopupOwnerFrame::HandBack(pFrame, hWndPrevOwner);
        return;
    }
    if (nState == WA_CLICKACTIVE)
        pFrame->UpdateWindow();
    CWTKPopupOwnerFrame::TakeOver(pFrame, hWndPrevOwner);
}

void OnDestroy(CFrameWnd* pFrame, CWTKFrameHelper& helper, HWND& hWndPrevOwner)
{
    // The popup closes and the owner role goes back before the helper is deactivated and its
    // accelerator tables are destroyed.
    CloseActivePopup();
    CWTKPopupOwnerFrame::HandBack(pFrame, hWndPrevOwner);
    helper.OnDeactivate();
    // The keyboard manager installs tables it created here; the frame owns them.
    helper.DestroyInstalledAccelerators();
}

}  // namespace WTKInPlaceFrame
