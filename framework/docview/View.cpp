/*
 * CView is a child window that shows a document. It joins the document's view list when its
 * creation context names a current document, and leaves that list on destroy, or in its destructor
 * if it is still attached. Commands it does not handle go on to its document. A mouse click makes
 * it its frame's active view, and it takes the focus when it becomes the active view inside the
 * active top-level window. The first update comes as WM_INITIALUPDATE, which by default repaints
 * the whole window, and painting is done through OnDraw.
 */
#include "docview/View.h"
#include "docview/CreateContext.h"
#include "docview/Document.h"
#include "docview/FrameWnd.h"
#include "win/PaintDC.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::~CView()
{
    // The document is left here only if OnDestroy has not already detached the view.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCTA& cs)
{
    // Without a class from the caller, one is registered with double clicks, the arrow cursor and
    // the window colour. A failed registration leaves the class null, which fails the creation.
    if (!cs.lpszClass)
        cs.lpszClass = RegisterWndClass(CS_DBLCLKS, ClassArrowCursor(), (HBRUSH)(COLOR_WINDOW + 1));
    return cs.lpszClass != nullptr;
}

int CView::OnCreate(LPCREATESTRUCTA lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // The context arrives through lpCreateParams. A view made without one, or whose context has no
    // current document, starts with no document.
    auto* pContext = static_cast<CCreateContext*>(lpcs ? lpcs->lpCreateParams : nullptr);
    if (pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    CFrameWnd* pFrame = GetParentFrame();
    // The frame drops this view as its active view before the window goes, so it never keeps a
    // pointer to a destroyed view; bNotify FALSE sends no activation calls.
    if (pFrame && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr, FALSE);
    // The document may close with its last view: after this the view has no document.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CView::OnDraw(CDC*) {}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    // A no-activate answer from the base class is passed on, and then the view does not become
    // active.
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    // A click makes the view the active one of its frame.
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetActiveView(this);
    return nResult;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate()
{
    // The first update is treated as a full update with no sending view and no hint.
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    // Only the view that becomes active takes the focus, and only while its top-level window is
    // the active window, so a frame activated in the background takes no focus.
    if (!bActivate || pActivateView != this)
        return;
    CWnd* pTop = GetTopLevelParent();
    if (pTop && ::GetActiveWindow() == pTop->m_hWnd)
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, FwCmdHandlerInfo* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The view's own handlers come first, then its document's; the answer is FALSE when neither
    // handles the command or there is no document.
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
