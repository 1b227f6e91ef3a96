/*
 * Lists the current content module's topic titles and lets a typed prefix select among them.
 * Picking an item shows its topic in the main frame. FillIndex rebuilds the list from the module,
 * and each item keeps its topic number as item data, so skipped topics or a sorted list do not
 * change which topic an item opens. A list selection copies the title back into the edit under
 * m_bCopyingTitle, so that this echo does not run the prefix search again, and then hands the
 * topic to CMainFrame.
 */
#include "IndexDlg.h"

#include "ContentModule.h"
#include "FrameConstants.h"
#include "MainFrame.h"
#include "ViewerConstants.h"
#include "WorkspaceBar.h"
#include "docview/FrameWnd.h"

BEGIN_MESSAGE_MAP(CIndexDlg, CDialog)
    ON_WM_SIZE()
    ON_CONTROL(EN_CHANGE, IDC_INDEX_EDIT, OnEditChange)
    ON_CONTROL(LBN_SELCHANGE, IDC_INDEX_LIST, OnListSelChange)
END_MESSAGE_MAP()

BOOL CIndexDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Both controls are bound before FillIndex, which needs the list's window and does nothing
    // without it.
    if (!m_list.SubclassDlgItem(IDC_INDEX_LIST, this) || !m_edit.SubclassDlgItem(IDC_INDEX_EDIT, this))
        return FALSE;
    FillIndex();
    return TRUE;
}

void CIndexDlg::FillIndex()
{
    // FillIndex is also called from outside after a documentation loads, and it may run before
    // this pane's window exists.
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    m_list.ResetContent();
    if (!CurrentModuleExports({Lumidoc::kTopicExport, Lumidoc::kContentCountExport}))
        return;
    const CContentModule& module = CContentModule::Current();
    int nCount = 0;
    // nCount starts at 0, so the loop runs no times if no count is written.
    module.GetContentCount(nCount);
    for (int nTopic = 0; nTopic < nCount; ++nTopic) {
        CString strTitle;
        if (!module.GetTopic(nTopic, strTitle))
            continue;
        const int nItem = m_list.AddString(strTitle);
        // A negative result is a failed add, which gets no item data.
        if (nItem >= 0)
            m_list.SetItemData(nItem, static_cast<DWORD_PTR>(nTopic));
    }
}

void CIndexDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    using namespace Lumidoc;
    if (m_edit.GetSafeHwnd() != nullptr)
        FwPlaceChild(m_edit.GetSafeHwnd(),
                     CRect(CPoint(kPaneMargin, kPaneEditTop), CSize(cx - kPaneWidthLoss, kPaneRowHeight)));
    if (m_list.GetSafeHwnd() != nullptr)
        FwPlaceChild(m_list.GetSafeHwnd(),
                     CRect(CPoint(kPaneMargin, kPaneListTop), CSize(cx - kPaneWidthLoss, cy - kPaneHeightLoss)));
}

void CIndexDlg::OnEditChange()
{
    if (m_bCopyingTitle)
        return;
    CString strText;
    m_edit.GetWindowText(strText);
    // The list box's own prefix search: case-insensitive, from the top; no match keeps the
    // selection, and selecting this way shows no topic.
    const int nItem = m_list.FindString(-1, strText);
    if (nItem >= 0)
        m_list.SetCurSel(nItem);
}

void CIndexDlg::OnListSelChange()
{
    const int nItem = m_list.GetCurSel();
    if (nItem < 0)
        return;
    const auto nTopic = static_cast<INT_PTR>(m_list.GetItemData(nItem));
    CString strTitle;
    m_list.GetText(nItem, strTitle);
    // Setting the edit's text raises EN_CHANGE, and OnEditChange returns early while this flag is
    // set.
    m_bCopyingTitle = TRUE;
    m_edit.SetWindowText(strTitle);
    m_bCopyingTitle = FALSE;
    CMainFrame::ShowTopicInMainFrame(nTopic);
}

BOOL CIndexDlg::PreTranslateMessage(MSG* pMsg)
{
    // Enter neither closes the pane nor runs anything.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
        pMsg->wParam = 0;
    return CDialog::PreTranslateMessage(pMsg);
}
