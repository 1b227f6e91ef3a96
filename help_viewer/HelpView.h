// CHelpView: the HTML view that shows the help pages. Every completed page enters the
// document's history; Back, Forward and the history picks navigate through that history,
// the text size commands set the zoom and keep it in the per-user settings for the next start,
// Refresh reloads the page. The page has its context menu and keys of its own for the history
// and printing.
#pragma once
#include "html/HtmlView.h"

class CHelpDoc;
class CCmdUI;

class CHelpView : public CHtmlView {
    DECLARE_DYNCREATE(CHelpView)
public:
    CHelpView() = default;

    // Null when the view shows no CHelpDoc.
    CHelpDoc* GetHelpDoc() const;
    // Navigates to the page of a topic of the current content module; nothing when the module
    // has no page-address export or the topic is not one of its topics.
    BOOL ShowTopic(int nTopic);

    // The first update shows the start topic, laid out before the frame first shows.
    void OnInitialUpdate() override;

protected:
    void OnTitleChange(LPCSTR lpszText) override;
    void OnDocumentComplete(LPCSTR lpszURL) override;
    // The page's menu (history, selection, printing), as the viewer's other menus look.
    void OnShowContextMenu(CPoint ptScreen) override;

    void OnTextSize(UINT nID);
    void OnPageRefresh();
    void OnPageBack();
    void OnPageForward();
    void OnUpdatePageBack(CCmdUI* pCmdUI);
    void OnUpdatePageForward(CCmdUI* pCmdUI);
    void OnHistoryPick(UINT nID);
    void OnPaint();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    // A key of the page's own that runs a command, as the frame's accelerators do: through the
    // frame, so that a disabled command does nothing. FALSE when the key is not one of them.
    BOOL RunPageKey(UINT nChar, bool bAlt);
    // The text size stored by an earlier run; Medium when none is stored or the value is not a
    // text size.
    static int StoredTextSize();
    static void StoreTextSize(int nZoom);
    void SetTextSize(int nZoom);
};
