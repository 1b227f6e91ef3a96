/*
 * A pane of the content bar that finds the topics whose keywords contain the typed text. The
 * button, enabled only while the edit holds text, or Enter in the edit calls DoSearch. DoSearch
 * refills the list with the titles of the matching topics, and each row carries its topic number
 * as item data. Choosing a row passes that number to CMainFrame::ShowTopicInMainFrame.
 * OnInitDialog must subclass the three controls first, because every handler and OnSize work
 * through those members.
 */
#include "SearchDlg.h"

#include "ContentModule.h"
#include "FrameConstants.h"
#include "MainFrame.h"
#include "ViewerConstants.h"
#include "WorkspaceBar.h"
#include "docview/FrameWnd.h"

BEGIN_MESSAGE_MAP(CSearchDlg, CDialog)
    ON_WM_SIZE()
    ON_CONTROL(EN_CHANGE, IDC_SEARCH_EDIT, OnEditChange)
    ON_CONTROL(BN_CLICKED, IDC_SEARCH_BUTTON, OnSearchButton)
    ON_CONTROL(LBN_SELCHANGE, IDC_SEARCH_LIST, OnListSelChange)
END_MESSAGE_MAP()

BOOL CSearchDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return m_list.SubclassDlgItem(IDC_SEARCH_LIST, this) && m_edit.SubclassDlgItem(IDC_SEARCH_EDIT, this) &&
        m_button.SubclassDlgItem(IDC_SEARCH_BUTTON, this);
}

void CSearchDlg::DoSearch()
{
    // Returns with the list untouched when the pane has no window yet, or when the current module
    // lacks any one of the three exports; a list from an earlier search then stays as it was.
    if (m_list.GetSafeHwnd() == nullptr ||
        !CurrentModuleExports({Lumidoc::kKeywordExport, Lumidoc::kTopicExport, Lumidoc::kContentCountExport}))
        return;
    const CContentModule& module = CContentModule::Current();
    m_list.ResetContent();
    int nCount = 0;
    // nCount starts at 0, so the loop runs no times if the call leaves it unset.
    module.GetContentCount(nCount);
    CString strText;
    m_edit.GetWindowText(strText);
    // The text and each topic's keywords are both lowered, so "ALP" matches the keyword "first
    // alpha".
    strText.MakeLower();
    for (int nTopic = 0; nTopic < nCount; ++nTopic) {
        CString strKeywords;
        if (!module.GetKeyword(nTopic, strKeywords))
            continue;
        strKeywords.MakeLower();
        CString strTitle;
        // Find matches anywhere in the keywords, so "cond b" finds "second beta". Titles are never
        // searched.
        if (strKeywords.Find(strText) < 0 || !module.GetTopic(nTopic, strTitle))
            continue;
        // AddString returns the row the title landed on, which in a sorted list need not be the
        // last row; the topic number is set on that row.
        const int nItem = m_list.AddString(strTitle);
        if (nItem >= 0)
            m_list.SetItemData(nItem, static_cast<DWORD_PTR>(nTopic));
    }
}

void CSearchDlg::ClearResults()
{
    if (m_list.GetSafeHwnd() != nullptr)
        m_list.ResetContent();
}

void CSearchDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    using namespace Lumidoc;
    if (m_edit.GetSafeHwnd() != nullptr)
        FwPlaceChild(m_edit.GetSafeHwnd(),
                     CRect(CPoint(kPaneMargin, kPaneEditTop), CSize(cx - kSearchEditWidthLoss, kPaneRowHeight)));
    if (m_button.GetSafeHwnd() != nullptr)
        FwPlaceChild(m_button.GetSafeHwnd(),
                     CRect(CPoint(cx - kSearchButtonOffset, kPaneEditTop), CSize(kSearchButtonWidth, kPaneRowHeight)));
    if (m_list.GetSafeHwnd() != nullptr)
        FwPlaceChild(m_list.GetSafeHwnd(),
                     CRect(CPoint(kPaneMargin, kPaneListTop), CSize(cx - kPaneWidthLoss, cy - kPaneHeightLoss)));
}

void CSearchDlg::OnEditChange()
{
    // The button is enabled only while the edit holds at least one character.
    m_button.EnableWindow(m_edit.GetWindowTextLength() > 0);
}

void CSearchDlg::OnSearchButton()
{
    DoSearch();
}

void CSearchDlg::OnListSelChange()
{
    const int nItem = m_list.GetCurSel();
    // The item data is the topic number that DoSearch stored, not the row.
    if (nItem >= 0)
        CMainFrame::ShowTopicInMainFrame(static_cast<INT_PTR>(m_list.GetItemData(nItem)));
}

BOOL CSearchDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))) {
        if (pMsg->hwnd != m_edit.GetSafeHwnd()) {
            // Enter in any other child of the pane is blanked to key code 0 before the dialog sees
            // it, so it neither presses the default button nor closes the pane.
            pMsg->wParam = 0;
        } else {
            // Taken here, so the dialog's default button does not search a second time.
            if (m_edit.GetWindowTextLength() > 0)
                DoSearch();
            // The message is taken even when the edit is empty, so Enter there with no text does
            // nothing.
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
