// CWTKInPlaceFrameT: the toolkit's two in-place frames over either framework base (the OLE
// server's in-place frame or the document object server's). What every toolkit frame shares
// is CWTKFrameT's; an in-place frame lives inside its container's window, so it has no placement
// or workspace state of its own, and while it is active it is the process's popup owner frame,
// handing that role back when it is deactivated or destroyed. Each concrete frame adds its
// runtime class and a message map with WTK_FRAME_MESSAGE_ENTRIES.
#pragma once
#include "frames/WTKFrameT.h"
#include "frames/WTKInPlaceFrame.h"

template <class TBase>
class CWTKInPlaceFrameT : public CWTKFrameT<TBase> {
public:
    CWTKInPlaceFrameT() = default;

    // ---- Framework overrides ----
    // Inside its container's window the frame has no placement of its own to restore, and no
    // workspace state to load.
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override { return TBase::PreCreateWindow(cs); }
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override
    {
        this->m_Impl.m_nIDDefaultResource = nIDResource;
        return TBase::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
    }

    // The frame that owned the popup role before this one took it.
    HWND GetPreviousOwnerFrame() const { return m_hWndPrevOwner; }

protected:
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
    {
        TBase::OnActivate(nState, pWndOther, bMinimized);
        WTKInPlaceFrame::OnActivate(this, this->m_Impl, nState, m_hWndPrevOwner);
    }
    void OnDestroy()
    {
        WTKInPlaceFrame::OnDestroy(this, this->m_Impl, m_hWndPrevOwner);
        TBase::OnDestroy();
    }

    HWND m_hWndPrevOwner = nullptr;
};
