// CHtmlView: the view that shows pages of "res:" addresses, in place of the
// embedded browser control. Navigation is posted and completes after Navigate
// returns; only the last of several pending navigations completes. The events
// are virtual members for derived views to override. A frame creates it by
// runtime class as its pane; it can also be created as a window of its own.
#pragma once
#include "html/HtmlDocument.h"
#include "html/HtmlFontCache.h"
#include "html/HtmlLayout.h"
#include "html/HtmlLinkFocus.h"
#include "html/HtmlSelection.h"
#include "html/ResModuleCache.h"
#include "docview/View.h"
#include "win/FrameworkRes.h"

#include <docobj.h>

#include <memory>
#include <string>
#include <vector>

class CCmdUI;

class CHtmlView : public CView {
    DECLARE_DYNCREATE(CHtmlView)
public:
    CHtmlView();
    ~CHtmlView() override;

    // ---- Operations ----
    // Only the address is used; the other arguments are accepted and ignored.
    void Navigate(LPCSTR lpszURL, DWORD dwFlags = 0, LPCSTR lpszTargetFrameName = nullptr, LPCSTR lpszHeaders = nullptr,
                  LPVOID lpvPostData = nullptr, DWORD dwPostDataLen = 0);
    void Navigate2(LPCSTR lpszURL, DWORD dwFlags = 0, LPCSTR lpszTargetFrameName = nullptr,
                   LPCSTR lpszHeaders = nullptr, LPVOID lpvPostData = nullptr, DWORD dwPostDataLen = 0);
    void GoBack();
    void GoForward();
    // Reloads the current address and keeps the scroll position where it can.
    void Refresh();
    // Completes the pending navigation now instead of when its posted message comes (which then
    // finds nothing to do): a view whose frame is not shown yet lays its first page out before
    // its first paint. Nothing without a window or a pending navigation.
    void CompletePendingNavigation();
    // The execute-command call: OLECMDID_ZOOM (a VT_I4 of 0 to 4 in, the level out),
    // OLECMDID_REFRESH and OLECMDID_PRINT.
    HRESULT ExecWB(OLECMDID cmdID, OLECMDEXECOPT cmdexecopt, VARIANT* pvaIn, VARIANT* pvaOut);
    // The page's title, else its address.
    CString GetLocationName() const;
    CString GetLocationURL() const;

    // ---- Printing ----
    // Prints the page as laid out on the screen, cut into pages; returns the
    // number of pages printed (0 when the device refuses the document).
    int PrintDocument(HDC hPrinterDC);

    // ---- Rendering and inspection ----
    // Paints the page from page position nLeft, nTop into a rectangle of any device context.
    void DrawPage(HDC hDC, const RECT& rcTarget, int nTop, int nLeft = 0);
    const CHtmlLayout& GetLayout() const { return m_layout; }
    CString GetLayoutDump() const;
    int GetScrollTop() const { return m_scrollTop; }
    // The sideways position: where the page is wider than the view, the page's x at the
    // view's left edge; 0 on every new page.
    int GetScrollLeft() const { return m_scrollLeft; }
    int GetZoom() const { return m_zoom; }
    // The link Tab moved to (its index in the layout's links), or -1.
    int GetFocusedLink() const { return m_linkFocus.Focused(m_layout); }

    // ---- Selection ----
    // A selection is kept as positions in the page's text, so it survives scrolling, a new
    // width and another text size; another page clears it.
    BOOL HasSelection() const;
    void SelectAll();
    // The selected text as it goes to the clipboard: a line break after each block, line and
    // table row, a tab between cells, preformatted text as shown.
    CString GetSelectedText() const;
    // Puts the selection on the clipboard as Unicode text; FALSE (and nothing changed) when
    // there is no selection or the clipboard cannot be opened.
    BOOL CopySelection();

    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    // The first update navigates nowhere: what to show first is the program's choice.
    void OnInitialUpdate() override {}

protected:
    // ---- Events ----
    // Before a page is loaded; set *pbCancel to stop the navigation.
    virtual void OnBeforeNavigate2(LPCSTR lpszURL, DWORD nFlags, LPCSTR lpszTargetFrameName, LPCSTR lpszHeaders,
                                   BOOL* pbCancel);
    // Once per page that loaded, before OnDocumentComplete: the title, else the address.
    virtual void OnTitleChange(LPCSTR lpszText);
    virtual void OnDocumentComplete(LPCSTR lpszURL);
    // A link with a target asks for a new window; set *pbCancel to refuse.
    // Addresses outside "res:" then go to the shell; "res:" ones open here.
    virtual void OnNewWindow2(LPCSTR lpszURL, LPCSTR lpszTargetFrameName, BOOL* pbCancel);
    // The page's context menu asked for, by a right-click or from the keyboard, at a screen
    // point; the framework's view has no menu of its own to show.
    virtual void OnShowContextMenu(CPoint ptScreen);

    void OnFilePrint();
    void OnEditCopy();
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnEditSelectAll();
    void OnUpdateEditSelectAll(CCmdUI* pCmdUI);

    int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    void OnPaint();
    LRESULT OnEraseBackground(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    LRESULT OnMouseHWheel(WPARAM wParam, LPARAM lParam);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnNavigateMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    enum class NavigationKind { Normal, Back, Forward, Refresh };
    struct Navigation {
        std::string address;
        NavigationKind kind = NavigationKind::Normal;
        int historyIndex = -1;
    };

    void Post(Navigation navigation);
    void Complete(const Navigation& navigation);
    // How a change of the scroll bars shows: drawn at once, or with the frame that a size change
    // draws again anyway.
    enum class BarDrawing { Now, WithTheFrame };
    void Relayout(BarDrawing drawing = BarDrawing::Now);
    CSize ClientSize() const;
    int ClientHeight() const;
    int ClientWidth() const;
    void ScrollTo(int top);
    void ScrollSidewaysTo(int left);
    // The page's x at the view's left edge: 0 when the page fits.
    int MaxScrollLeft() const;
    void UpdateScrollBar(BarDrawing drawing = BarDrawing::Now);
    void UpdateSidewaysScrollBar(BarDrawing drawing);
    void SetScrollBarIfChanged(int nBar, SCROLLINFO& si, BarDrawing drawing);
    // A scroll bar's thumb position while it is dragged.
    int TrackPosition(int nBar) const;
    // Pixels that one notch of the wheel scrolls, by the system's setting of lines or characters.
    int WheelStep(UINT nSetting, int zDelta) const;
    void SetHoverLink(int link);
    // The hovered link's address in the frame's message pane, or its idle prompt back.
    void ShowLinkPrompt(int link);
    int LinkAt(CPoint point) const;
    void FollowLink(int link);
    void MoveLinkFocus(bool bBackward);
    void ScrollIntoView(const RECT& rcPage);
    void DrawLinkFocus(HDC hDC, const RECT& rcTarget, int nTop, int nLeft);
    void SetZoom(int zoom);
    POINT PagePoint(CPoint point) const { return POINT {point.x + m_scrollLeft, point.y + m_scrollTop}; }
    void SetSelection(int anchor, int focus);
    bool HandleSelectionKey(UINT nChar);
    void DragSelectionTo(CPoint point);
    void ScrollWhileSelecting();
    void EndSelecting();

    CResModuleCache m_modules;
    CHtmlFontCache m_fonts;
    std::unique_ptr<CHtmlDocument> m_document;
    CHtmlLayout m_layout;
    int m_zoom;
    int m_scrollTop = 0;
    int m_scrollLeft = 0;
    int m_hoverLink = -1;
    int m_pressedLink = -1;
    CHtmlLinkFocus m_linkFocus;
    CHtmlSelection m_selection;
    bool m_selecting = false;  // the left button went down here and is still held
    bool m_dragged = false;    // the press moved past the drag threshold
    CPoint m_pressPoint;
    CPoint m_dragPoint;  // the last pointer position of the drag, for scrolling on the timer
    std::string m_address;
    std::string m_locationName;
    Navigation m_pending;
    bool m_hasPending = false;
    WPARAM m_navigationSerial = 0;
    std::vector<std::string> m_history;
    int m_historyIndex = -1;
};
