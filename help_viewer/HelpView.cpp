#include "HelpView.h"

#include "ContentModule.h"
#include "HelpDoc.h"
#include "Resource.h"
#include "StartTrace.h"
#include "ViewerConstants.h"
#include "command_bars/WTKPopupMenu.h"
#include "docview/FrameWnd.h"
#include "win/CmdUI.h"
#include "win/Menu.h"
#include "win/WinApp.h"

#include <memory>

IMPLEMENT_DYNCREATE(CHelpView, CHtmlView)

BEGIN_MESSAGE_MAP(CHelpView, CHtmlView)
    ON_COMMAND_RANGE(ID_TEXT_LARGEST, ID_TEXT_SMALLEST, OnTextSize)
    ON_COMMAND(ID_PAGE_REFRESH, OnPageRefresh)
    ON_COMMAND(ID_PAGE_BACK, OnPageBack)
    ON_COMMAND(ID_PAGE_FORWARD, OnPageForward)
    ON_UPDATE_COMMAND_UI(ID_PAGE_BACK, OnUpdatePageBack)
    ON_UPDATE_COMMAND_UI(ID_PAGE_FORWARD, OnUpdatePageForward)
    ON_COMMAND_RANGE(ID_HISTORY_FIRST, ID_HISTORY_LAST, OnHistoryPick)
    ON_WM_PAINT()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
END_MESSAGE_MAP()

CHelpDoc* CHelpView::GetHelpDoc() const
{
    CDocument* pDoc = GetDocument();
    return pDoc && pDoc->IsKindOf(RUNTIME_CLASS(CHelpDoc)) ? static_cast<CHelpDoc*>(pDoc) : nullptr;
}

BOOL CHelpView::ShowTopic(int nTopic)
{
    CString address;
    if (!CContentModule::Current().GetPageAddress(nTopic, address))
        return FALSE;
    Navigate(address);
    return TRUE;
}

void CHelpView::OnInitialUpdate()
{
    CStartTrace::Mark("stored state");
    CHtmlView::OnInitialUpdate();
    // The page is laid out once, at the size the reader chose last time.
    SetTextSize(StoredTextSize());
    ShowTopic(CContentModule::Current().GetStartTopic());
    // Before the frame first shows: its first paint then shows the page, instead of an empty
    // view painted once and the page painted in a second round.
    CompletePendingNavigation();
    CStartTrace::Mark("initial update");
}

void CHelpView::OnPaint()
{
    CHtmlView::OnPaint();
    // The start ends with the first page painted, not with the empty view before it.
    if (!GetLocationName().IsEmpty())
        CStartTrace::Finish("page painted");
}

void CHelpView::OnTitleChange(LPCSTR lpszText)
{
    if (CDocument* pDoc = GetDocument())
        pDoc->SetTitle(lpszText);
    CHtmlView::OnTitleChange(lpszText);
}

void CHelpView::OnDocumentComplete(LPCSTR lpszURL)
{
    CStartTrace::Mark("page loaded and laid out");
    if (CHelpDoc* pDoc = GetHelpDoc())
        pDoc->AddHistory(GetLocationName(), lpszURL);
    CHtmlView::OnDocumentComplete(lpszURL);
}

void CHelpView::OnTextSize(UINT nID)
{
    // Largest is the first command and the highest zoom level.
    SetTextSize(Lumidoc::kZoomLargest - static_cast<int>(nID - ID_TEXT_LARGEST));
    StoreTextSize(GetZoom());
}

void CHelpView::SetTextSize(int nZoom)
{
    // Filled in place, as VariantInit would leave it and more: the automation library stays
    // unloaded at start.
    VARIANT level {};
    level.vt = VT_I4;
    level.lVal = nZoom;
    ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &level, nullptr);
}

int CHelpView::StoredTextSize()
{
    CWinApp* pApp = FwGetApp();
    if (pApp == nullptr)
        return Lumidoc::kZoomMedium;
    // Anyone may have written the value: only a level the menu offers is taken.
    const int nZoom =
        static_cast<int>(pApp->GetProfileInt(Lumidoc::kSettingsSection, Lumidoc::kTextSizeEntry, Lumidoc::kZoomMedium));
    return nZoom >= Lumidoc::kZoomSmallest && nZoom <= Lumidoc::kZoomLargest ? nZoom : Lumidoc::kZoomMedium;
}

void CHelpView::StoreTextSize(int nZoom)
{
    // Kept as soon as it is chosen, so that a run that does not end normally keeps it too.
    if (CWinApp* pApp = FwGetApp())
        pApp->WriteProfileInt(Lumidoc::kSettingsSection, Lumidoc::kTextSizeEntry, nZoom);
}

void CHelpView::OnPageRefresh()
{
    Refresh();
}

void CHelpView::OnPageBack()
{
    CHelpDoc* pDoc = GetHelpDoc();
    if (CHistoryItem* pItem = pDoc ? pDoc->StepBack() : nullptr)
        Navigate(pItem->GetAddress());
}

void CHelpView::OnPageForward()
{
    CHelpDoc* pDoc = GetHelpDoc();
    if (CHistoryItem* pItem = pDoc ? pDoc->StepForward() : nullptr)
        Navigate(pItem->GetAddress());
}

void CHelpView::OnUpdatePageBack(CCmdUI* pCmdUI)
{
    CHelpDoc* pDoc = GetHelpDoc();
    pCmdUI->Enable(pDoc && pDoc->CanGoBack());
}

void CHelpView::OnUpdatePageForward(CCmdUI* pCmdUI)
{
    CHelpDoc* pDoc = GetHelpDoc();
    pCmdUI->Enable(pDoc && pDoc->CanGoForward());
}

void CHelpView::OnHistoryPick(UINT nID)
{
    CHelpDoc* pDoc = GetHelpDoc();
    if (CHistoryItem* pItem = pDoc ? pDoc->GetHistoryItem(nID) : nullptr)
        Navigate(pItem->GetAddress());
}

void CHelpView::OnShowContextMenu(CPoint ptScreen)
{
    CMenu menuPage;
    if (!menuPage.LoadMenu(IDR_PAGE_MENU))
        return;
    HMENU hPopup = ::GetSubMenu(menuPage, 0);
    // The popup owns its menu: take the sub-menu out of the loaded one first.
    if (hPopup == nullptr || !::RemoveMenu(menuPage, 0, MF_BYPOSITION))
        return;
    // Its commands go through the frame to this view, with the frame's enabled states.
    CWTKPopupMenu::Open(std::make_unique<CWTKPopupMenu>(), this, ptScreen.x, ptScreen.y, hPopup, FALSE, FALSE);
}

BOOL CHelpView::RunPageKey(UINT nChar, bool bAlt)
{
    const bool bControl = ::GetKeyState(VK_CONTROL) < 0;
    if (::GetKeyState(VK_SHIFT) < 0)
        return FALSE;
    for (const Lumidoc::PageKey& key : Lumidoc::kPageKeys) {
        if (key.key != nChar || key.alt != bAlt || key.control != bControl)
            continue;
        CFrameWnd* pFrame = GetParentFrame();
        if (pFrame != nullptr)
            pFrame->SendMessage(WM_COMMAND, key.command, 0);
        return TRUE;
    }
    return FALSE;
}

void CHelpView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!RunPageKey(nChar, false))
        CHtmlView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CHelpView::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The context code says whether Alt is held for this key.
    if (!((nFlags & KF_ALTDOWN) && RunPageKey(nChar, true)))
        CHtmlView::OnSysKeyDown(nChar, nRepCnt, nFlags);
}
