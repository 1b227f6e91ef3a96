// The content bar's three panes on a real frame: the contents tree (topics, folders and their
// images), the Index (sorted titles, type-ahead, duplicate titles, Enter) and the Search (keyword
// matching, sorted results, its button, Enter), the arrow keys in both lists, missing exports, a
// pane's request while the bar floats, the tree still drawing behind a modal dialog, and what the
// tree repaints when it is resized.
#include "Canvas.h"
#include "ContentsTree.h"
#include "FrameConstants.h"
#include "Resource.h"
#include "ViewerConstants.h"
#include "TestHostWnd.h"
#include "ViewerFrameFixture.h"
#include "bars/MiniDockFrameWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kLongTitle(Lumidoc::kMaxExportText, 'L');
// The Load Documentation dialog's caption.
constexpr char kLoadDocCaption[] = "Lumidoc";

// Counts how often a list box is emptied: each search empties its list once.
WNDPROC g_listProc = nullptr;
int g_listResets = 0;

LRESULT CALLBACK CountingListProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == LB_RESETCONTENT)
        ++g_listResets;
    return ::CallWindowProcA(g_listProc, hWnd, message, wParam, lParam);
}

void PressEnter(CWnd& control)
{
    control.SetFocus();
    PumpPending();
    control.PostMessage(WM_KEYDOWN, VK_RETURN, 1);
    PumpPending();
}

void PressKey(CWnd& control, WPARAM vk)
{
    control.SetFocus();
    PumpPending();
    control.PostMessage(WM_KEYDOWN, vk, 1);
    PumpPending();
}

HTREEITEM FindTreeItem(CTreeCtrl& tree, HTREEITEM hItem, const std::string& text)
{
    for (; hItem != nullptr; hItem = tree.GetNextSiblingItem(hItem)) {
        if (std::string(tree.GetItemText(hItem)) == text)
            return hItem;
        if (HTREEITEM hFound = FindTreeItem(tree, tree.GetChildItem(hItem), text))
            return hFound;
    }
    return nullptr;
}

}  // namespace

TEST(ContentBar, TreeItemsShowTheirTopicsAndFoldersSwitchImages)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CTreeCtrl& tree = viewer.ContentBar().GetTree();
    EXPECT_EQ(static_cast<UINT>(tree.GetDlgCtrlID()), Lumidoc::kContentsTreeId);
    EXPECT_EQ(tree.GetStyle() & 0xFFFF00FFu, Lumidoc::kContentsTreeStyle & 0xFFFF00FFu);
    HTREEITEM hRoot = tree.GetRootItem();
    ASSERT_NE(hRoot, nullptr);
    EXPECT_EQ(static_cast<INT_PTR>(tree.GetItemData(hRoot)), Lumidoc::kNoTopic);

    viewer.Frame()->ShowTopic(1);
    ASSERT_EQ(viewer.Location(), FixturePage('A', 1));
    // A folder shows nothing; a topic shows its page.
    tree.SelectItem(hRoot);
    EXPECT_EQ(viewer.Location(), FixturePage('A', 1));
    tree.SelectItem(FindTreeItem(tree, hRoot, "Gamma topic"));
    EXPECT_EQ(viewer.Location(), FixturePage('A', 2));

    struct Case {
        UINT code;
        int image;
    } cases[] = {{TVE_COLLAPSE, Lumidoc::kFolderClosedImage}, {TVE_EXPAND, Lumidoc::kFolderOpenImage}};
    for (const Case& c : cases) {
        tree.Expand(hRoot, c.code);
        // A program's own expansion sends no notification; the user's click does.
        NMTREEVIEWA info {};
        info.hdr.hwndFrom = tree.GetSafeHwnd();
        info.hdr.idFrom = Lumidoc::kContentsTreeId;
        info.hdr.code = TVN_ITEMEXPANDEDA;
        info.action = c.code;
        info.itemNew.hItem = hRoot;
        info.itemNew.mask = TVIF_HANDLE;
        ::SendMessageA(::GetParent(tree.GetSafeHwnd()), WM_NOTIFY, Lumidoc::kContentsTreeId,
                       reinterpret_cast<LPARAM>(&info));
        int image = -1, selected = -1;
        tree.GetItemImage(hRoot, image, selected);
        EXPECT_EQ(image, c.image) << c.code;
        EXPECT_EQ(selected, c.image) << c.code;
    }
}

TEST(ContentBar, IndexListsSortedTitlesWithTypeAhead)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CIndexDlg& index = viewer.ContentBar().GetIndexPane();
    CListBox& list = index.GetList();
    ASSERT_EQ(ListTexts(list), std::vector<std::string>({"Alpha topic", "Gamma topic", kLongTitle}));
    EXPECT_EQ(list.GetItemData(1), 2u);

    // Type-ahead selects without showing a topic; no match keeps the selection.
    struct Case {
        const char* typed;
        int selected;
    } cases[] = {{"gam", 1}, {"ALP", 0}, {"zzz", 0}, {"l", 2}};
    for (const Case& c : cases) {
        TypeText(index.GetEdit(), c.typed);
        EXPECT_EQ(list.GetCurSel(), c.selected) << c.typed;
    }
    EXPECT_EQ(viewer.Location(), FixturePage('A', 0));

    // A click shows the topic and copies the title.
    ClickListItem(list, 1);
    EXPECT_EQ(viewer.Location(), FixturePage('A', 2));
    CString text;
    index.GetEdit().GetWindowText(text);
    EXPECT_STREQ(text, "Gamma topic");

    // Enter neither closes the pane nor shows anything.
    ClickListItem(list, 0);
    ASSERT_EQ(viewer.Location(), FixturePage('A', 0));
    list.SetCurSel(2);
    PressEnter(index.GetEdit());
    PressEnter(list);
    EXPECT_TRUE(::IsWindow(index.GetSafeHwnd()));
    EXPECT_EQ(viewer.Location(), FixturePage('A', 0));
}

TEST(ContentBar, SecondOfTwoEqualIndexTitlesStaysChosen)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CIndexDlg& index = viewer.ContentBar().GetIndexPane();
    CListBox& list = index.GetList();
    list.ResetContent();
    list.AddString("Same title");
    list.AddString("Same title");
    list.SetItemData(0, 1);
    list.SetItemData(1, 2);
    ClickListItem(list, 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(viewer.Location(), FixturePage('A', 2));
}

TEST(ContentBar, SearchFindsKeywordsOnlyAndSortsByTitle)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CSearchDlg& search = viewer.ContentBar().GetSearchPane();
    struct Case {
        const char* text;
        std::vector<std::string> titles;
    } cases[] = {
        {"ALP", {"Alpha topic"}},                           // keyword "first alpha", any case
        {"cond b", {kLongTitle}},                           // inside "second beta"
        {"topic", {}},                                      // in the titles only
        {"a", {"Alpha topic", "Gamma topic", kLongTitle}},  // sorted by title, not by topic
    };
    for (const Case& c : cases) {
        TypeText(search.GetEdit(), c.text);
        EXPECT_TRUE(search.GetSearchButton().IsWindowEnabled()) << c.text;
        search.GetSearchButton().SendMessage(BM_CLICK);
        PumpPending();
        EXPECT_EQ(ListTexts(search.GetList()), c.titles) << c.text;
    }
    // A result shows its topic.
    ClickListItem(search.GetList(), 1);
    EXPECT_EQ(viewer.Location(), FixturePage('A', 2));

    TypeText(search.GetEdit(), "");
    EXPECT_FALSE(search.GetSearchButton().IsWindowEnabled());
}

TEST(ContentBar, EnterInTheSearchEditSearchesOnce)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    viewer.ContentBar().GetTabWnd().SetActiveTab(Lumidoc::kTabSearch);
    viewer.Frame()->SetForegroundWindow();
    CSearchDlg& search = viewer.ContentBar().GetSearchPane();
    HWND hList = search.GetList().GetSafeHwnd();
    g_listProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingListProc)));

    struct Case {
        const char* text;
        int searches;
        size_t results;
    } cases[] = {{"", 0, 0}, {"gamma", 1, 1}};
    for (const Case& c : cases) {
        TypeText(search.GetEdit(), c.text);
        g_listResets = 0;
        PressEnter(search.GetEdit());
        EXPECT_EQ(g_listResets, c.searches) << c.text;
        EXPECT_EQ(static_cast<size_t>(search.GetList().GetCount()), c.results) << c.text;
    }
    EXPECT_TRUE(search.IsWindowVisible());
    ::SetWindowLongPtrA(hList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_listProc));
}

// The lists want the keys (their template says so) and ask their pane first: the pane leaves
// them to the list, whose selection then shows its topic.
TEST(ContentBar, ArrowKeysInTheIndexAndSearchListsMoveTheSelectionAndShowItsTopic)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    viewer.Frame()->SetForegroundWindow();
    CWorkspaceBar& content = viewer.ContentBar();
    CSearchDlg& search = content.GetSearchPane();
    TypeText(search.GetEdit(), "a");
    search.DoSearch();
    const struct {
        const char* pane;
        int tab;
        CListBox& list;
    } panes[] = {{"Index", Lumidoc::kTabIndex, content.GetIndexPane().GetList()},
                 {"Search", Lumidoc::kTabSearch, search.GetList()}};
    // Each key from where the one before left the selection, in a list of three titles.
    const struct {
        WPARAM vk;
        int selected;
    } keys[] = {{VK_DOWN, 1}, {VK_DOWN, 2}, {VK_DOWN, 2},  {VK_HOME, 0},
                {VK_END, 2},  {VK_UP, 1},   {VK_PRIOR, 0}, {VK_NEXT, 2}};
    for (const auto& pane : panes) {
        SCOPED_TRACE(pane.pane);
        content.GetTabWnd().SetActiveTab(pane.tab);
        PumpPending();
        ASSERT_EQ(pane.list.GetCount(), 3);
        ASSERT_NE(pane.list.GetStyle() & LBS_WANTKEYBOARDINPUT, 0u);
        ClickListItem(pane.list, 0);
        for (const auto& key : keys) {
            PressKey(pane.list, key.vk);
            EXPECT_EQ(pane.list.GetCurSel(), key.selected) << "key " << key.vk;
            const int nItem = pane.list.GetCurSel();
            if (nItem >= 0) {
                EXPECT_EQ(viewer.Location(), FixturePage('A', static_cast<int>(pane.list.GetItemData(nItem))))
                    << "key " << key.vk;
            }
        }
    }
}

TEST(ContentBar, ModuleWithoutListExportsLeavesThePanesEmpty)
{
    MessageBoxRecorder boxes;
    ViewerFrameFixture viewer("HvDocB.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CWorkspaceBar& content = viewer.ContentBar();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Could not find dll");
    EXPECT_EQ(boxes.boxes[0].caption, "");
    EXPECT_EQ(boxes.boxes[0].owner, content.GetSafeHwnd());
    EXPECT_EQ(content.GetTree().GetCount(), 0u);
    EXPECT_EQ(content.GetIndexPane().GetList().GetCount(), 0);

    // The lists keep what they hold: the module cannot answer a search.
    CSearchDlg& search = content.GetSearchPane();
    search.GetList().AddString("kept");
    TypeText(search.GetEdit(), "x");
    search.DoSearch();
    EXPECT_EQ(ListTexts(search.GetList()), std::vector<std::string>({"kept"}));
    EXPECT_EQ(viewer.Location(), FixturePage('B', 0));
}

TEST(ContentBar, PanesReachTheMainFrameWhileTheBarFloats)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CWorkspaceBar& content = viewer.ContentBar();
    viewer.Frame()->FloatControlBar(&content, CPoint(300, 200));
    PumpPending();
    CIndexDlg& index = content.GetIndexPane();
    // pane, tab window, bar, dock bar, and then the floating frame instead of the main frame
    HWND hAncestor = index.GetSafeHwnd();
    for (int i = 0; i < 4 && hAncestor != nullptr; ++i)
        hAncestor = ::GetParent(hAncestor);
    ASSERT_NE(hAncestor, nullptr);
    EXPECT_NE(hAncestor, viewer.Frame()->GetSafeHwnd());
    EXPECT_TRUE(CWnd::FromHandlePermanent(hAncestor)->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)));

    ClickListItem(index.GetList(), 1);
    EXPECT_EQ(viewer.Location(), FixturePage('A', 2));
    // The tree's notifications reach the main frame from the floating bar too.
    CTreeCtrl& tree = content.GetTree();
    tree.SelectItem(FindTreeItem(tree, tree.GetRootItem(), "Alpha topic"));
    EXPECT_EQ(viewer.Location(), FixturePage('A', 0));
}

TEST(ContentBar, TreeKeepsDrawingItsRowsBehindTheLoadDocumentationDialog)
{
    ViewerFrameFixture viewer("PendrelEn.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    viewer.Frame()->SetWindowPos(nullptr, 0, 0, 900, 640, SWP_NOZORDER | SWP_SHOWWINDOW);
    viewer.Frame()->RecalcLayout();
    PumpPending();
    CTreeCtrl& tree = viewer.ContentBar().GetTree();
    // The tree painted afresh: its pixels other than the window colour (rows, lines, images).
    const auto drawnPixels = [&tree]() {
        tree.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        CRect client;
        tree.GetClientRect(&client);
        Canvas shot(client.Width(), client.Height(), kBlack);
        if (!shot.CopyFromWindow(tree.GetSafeHwnd(), false))
            return -1;
        return shot.Width() * shot.Height() - shot.Count(::GetSysColor(COLOR_WINDOW));
    };
    const int before = drawnPixels();
    ASSERT_GT(before, 0);
    int during = -1;
    ModalDriver driver(kLoadDocCaption, {[&](HWND dialog) {
                           // Moved off the tree, as a user drags it aside to look at the contents.
                           CRect rectTree;
                           tree.GetWindowRect(&rectTree);
                           ::SetWindowPos(dialog, nullptr, rectTree.right + 40, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                           PumpPending();
                           during = drawnPixels();
                           ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                           return true;
                       }});
    viewer.Command(ID_LOAD_DOCUMENTATION);
    EXPECT_EQ(during, before) << "the tree drew differently while the dialog was open";
}

inline void PrintTo(const CRect& rect, std::ostream* os)
{
    *os << "(" << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom << ")";
}

namespace {

// A contents tree of 40 topics at the top-left of a window of its own.
struct HostedTree {
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 150;
    CTestHostWnd host;
    CContentsTree tree;
    std::vector<HTREEITEM> topics;

    bool Create()
    {
        if (!host.CreateHost(kWidth + 100, kHeight + 200, "Tree") ||
            !tree.Create(Lumidoc::kContentsTreeStyle, CRect(0, 0, kWidth, kHeight), &host, Lumidoc::kContentsTreeId))
            return false;
        for (int i = 0; i < 40; ++i)
            topics.push_back(tree.InsertItem(("Topic " + std::to_string(i)).c_str()));
        return true;
    }
    ~HostedTree()
    {
        if (host.GetSafeHwnd() != nullptr)
            host.DestroyWindow();
    }
};

}  // namespace

// A tree that only grows or shrinks in height keeps the rows it drew: only the rows it gained
// wait to be painted, and the screen then shows what a full repaint draws, scroll bars included.
// A new width, or a tree that scrolled to fill its new height, is painted whole.
TEST(ContentBar, TheTreePaintsOnlyTheRowsAHeightChangeGives)
{
    constexpr int kWidth = HostedTree::kWidth;
    constexpr int kHeight = HostedTree::kHeight;
    HostedTree hosted;
    ASSERT_TRUE(hosted.Create());
    CContentsTree& tree = hosted.tree;
    const HTREEITEM hLast = hosted.topics.back();
    tree.UpdateWindow();
    PumpPending();

    auto pending = [&tree]() {
        CRect rect;
        ::GetUpdateRect(tree.GetSafeHwnd(), &rect, FALSE);
        return rect;
    };
    CRect rectClient;
    tree.GetClientRect(&rectClient);
    const int nClientWidth = rectClient.Width();
    const struct {
        CSize size;
        CRect rectPending;  // empty: nothing
        bool bWhole;
        const char* step;
    } steps[] = {
        {CSize(kWidth, kHeight + 40), CRect(0, kHeight, nClientWidth, kHeight + 40), false, "taller"},
        {CSize(kWidth, kHeight - 20), CRect(), false, "lower"},
        {CSize(kWidth + 30, kHeight - 20), CRect(), true, "wider"},
    };
    for (const auto& step : steps) {
        tree.SetWindowPos(nullptr, 0, 0, step.size.cx, step.size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        tree.GetClientRect(&rectClient);
        EXPECT_EQ(pending(), step.bWhole ? rectClient : step.rectPending) << step.step;
        tree.UpdateWindow();
        // The whole window: the scroll bar too.
        Canvas shown(step.size.cx, step.size.cy, RGB(255, 0, 255));
        ASSERT_TRUE(shown.CopyFromWindow(tree.GetSafeHwnd(), true));
        tree.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        Canvas fresh(step.size.cx, step.size.cy, RGB(255, 0, 255));
        ASSERT_TRUE(fresh.CopyFromWindow(tree.GetSafeHwnd(), true));
        EXPECT_TRUE(shown.SamePixels(fresh)) << step.step << ": the tree shows what a full repaint draws";
    }

    // Scrolled to its end, a taller tree shows more rows above: all of it moves.
    tree.SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(hLast));
    tree.UpdateWindow();
    const HTREEITEM hFirst = tree.GetFirstVisibleItem();
    tree.SetWindowPos(nullptr, 0, 0, kWidth + 30, kHeight + 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tree.GetClientRect(&rectClient);
    ASSERT_NE(tree.GetFirstVisibleItem(), hFirst);
    EXPECT_EQ(pending(), rectClient) << "a tree that scrolled is painted whole";
}

// The tree's rows are painted as the control draws them itself, and painting them leaves its
// scroll bar alone: the bar is drawn with the frame, once a size change, not again with the rows.
TEST(ContentBar, TheTreesRowsPaintAsTheControlDrawsThemAndLeaveItsScrollBar)
{
    HostedTree hosted;
    ASSERT_TRUE(hosted.Create());
    CContentsTree& tree = hosted.tree;
    const std::vector<HTREEITEM>& items = hosted.topics;
    tree.InsertItem("A topic inside", items[1]);
    tree.Expand(items[1], TVE_EXPAND);
    tree.SetFocus();
    tree.SelectItem(items[3]);
    tree.UpdateWindow();
    PumpPending();
    const HWND hTree = tree.GetSafeHwnd();

    WNDCLASSA classTree {};
    ASSERT_TRUE(::GetClassInfoA(nullptr, WC_TREEVIEWA, &classTree));
    tree.InvalidateRect(nullptr, TRUE);
    ::CallWindowProcA(classTree.lpfnWndProc, hTree, WM_PAINT, 0, 0);
    CRect rectClient;
    tree.GetClientRect(&rectClient);
    Canvas drawnByTheControl(rectClient.Width(), rectClient.Height(), RGB(255, 0, 255));
    ASSERT_TRUE(drawnByTheControl.CopyFromWindow(hTree, false));
    tree.InvalidateRect(nullptr, TRUE);
    tree.UpdateWindow();
    Canvas painted(rectClient.Width(), rectClient.Height(), RGB(255, 0, 255));
    ASSERT_TRUE(painted.CopyFromWindow(hTree, false));
    EXPECT_TRUE(painted.SamePixels(drawnByTheControl)) << "the rows differ from what the control draws";

    SCROLLBARINFO bar {};
    bar.cbSize = sizeof(bar);
    ASSERT_TRUE(::GetScrollBarInfo(hTree, OBJID_VSCROLL, &bar));
    CRect rectWindow;
    tree.GetWindowRect(&rectWindow);
    CRect rectBar(bar.rcScrollBar);
    rectBar.OffsetRect(-rectWindow.left, -rectWindow.top);
    ASSERT_FALSE(rectBar.IsRectEmpty()) << "the tree has no vertical scroll bar";
    HDC hWindowDC = ::GetWindowDC(hTree);
    ::SetBkColor(hWindowDC, kRed);
    ::ExtTextOutA(hWindowDC, 0, 0, ETO_OPAQUE, &rectBar, nullptr, 0, nullptr);
    ::ReleaseDC(hTree, hWindowDC);
    tree.InvalidateRect(nullptr, TRUE);
    tree.UpdateWindow();
    Canvas whole(rectWindow.Width(), rectWindow.Height(), RGB(255, 0, 255));
    ASSERT_TRUE(whole.CopyFromWindow(hTree, true));
    EXPECT_EQ(whole.Count(kRed, rectBar), rectBar.Width() * rectBar.Height())
        << "the scroll bar was drawn again with the rows";
}

namespace {

// Stands for the control setting its vertical bar anew while it draws its rows, once; counts the
// rows' paints.
WNDPROC g_treeProc = nullptr;
int g_rowPaints = 0;
bool g_barToMove = false;

LRESULT CALLBACK BarMovingTreeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PRINTCLIENT)
        return ::CallWindowProcA(g_treeProc, hWnd, message, wParam, lParam);
    ++g_rowPaints;
    const LRESULT lResult = ::CallWindowProcA(g_treeProc, hWnd, message, wParam, lParam);
    if (g_barToMove) {
        g_barToMove = false;
        SCROLLINFO si {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_POS;
        si.nPos = 3;
        ::SetScrollInfo(hWnd, SB_VERT, &si, FALSE);
    }
    return lResult;
}

}  // namespace

// When the control sets its scroll bar anew while its rows are drawn, the bar is drawn again
// with the frame, and the rows, drawn already, are not drawn a second time.
TEST(ContentBar, ABarSetWhileTheRowsAreDrawnRedrawsTheFrameAlone)
{
    HostedTree hosted;
    ASSERT_TRUE(hosted.Create());
    CContentsTree& tree = hosted.tree;
    tree.UpdateWindow();
    PumpPending();
    const HWND hTree = tree.GetSafeHwnd();
    SCROLLBARINFO bar {};
    bar.cbSize = sizeof(bar);
    ASSERT_TRUE(::GetScrollBarInfo(hTree, OBJID_VSCROLL, &bar));
    CRect rectWindow;
    tree.GetWindowRect(&rectWindow);
    CRect rectBar(bar.rcScrollBar);
    rectBar.OffsetRect(-rectWindow.left, -rectWindow.top);
    ASSERT_FALSE(rectBar.IsRectEmpty()) << "the tree has no vertical scroll bar";
    HDC hWindowDC = ::GetWindowDC(hTree);
    ::SetBkColor(hWindowDC, kRed);
    ::ExtTextOutA(hWindowDC, 0, 0, ETO_OPAQUE, &rectBar, nullptr, 0, nullptr);
    ::ReleaseDC(hTree, hWindowDC);

    g_treeProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hTree, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BarMovingTreeProc)));
    g_rowPaints = 0;
    g_barToMove = true;
    tree.InvalidateRect(nullptr, FALSE);
    tree.UpdateWindow();
    CRect rectWaiting;
    ::GetUpdateRect(hTree, &rectWaiting, FALSE);
    tree.UpdateWindow();
    PumpPending();
    ::SetWindowLongPtrA(hTree, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_treeProc));

    EXPECT_TRUE(rectWaiting.IsRectEmpty())
        << "after the paint the rows wait to be painted again: (" << rectWaiting.left << "," << rectWaiting.top << ","
        << rectWaiting.right << "," << rectWaiting.bottom << ")";
    EXPECT_EQ(g_rowPaints, 1) << "the rows were painted more than once";
    Canvas whole(rectWindow.Width(), rectWindow.Height(), RGB(255, 0, 255));
    ASSERT_TRUE(whole.CopyFromWindow(hTree, true));
    EXPECT_EQ(whole.Count(kRed, rectBar), 0) << "the scroll bar set anew was not drawn again";
}

namespace {

// The pixels of a window's update region (its bounding box says little: a list adds the row that
// has the focus to what it gained).
long PendingArea(HWND hWnd)
{
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 0, 0);
    ::GetUpdateRgn(hWnd, rgn, FALSE);
    const DWORD nSize = ::GetRegionData(rgn, 0, nullptr);
    std::vector<BYTE> data(nSize);
    long nArea = 0;
    auto* pData = reinterpret_cast<RGNDATA*>(data.data());
    if (nSize == 0 || ::GetRegionData(rgn, nSize, pData) == 0)
        return 0;
    const auto* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
    for (DWORD i = 0; i < pData->rdh.nCount; ++i)
        nArea += (pRects[i].right - pRects[i].left) * (pRects[i].bottom - pRects[i].top);
    return nArea;
}

}  // namespace

// The same for the lists: the Index and Search panes, shown in turn, grow and shrink with the
// content bar's tab window; each list keeps the rows it drew, and only the rows it gained (and
// the row with the focus, which the list box redraws itself) wait to be painted.
TEST(ContentBar, TheListsPaintOnlyTheRowsAHeightChangeGives)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    viewer.Frame()->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER | SWP_SHOWWINDOW);
    PumpPending();
    CWorkspaceBar& bar = viewer.ContentBar();
    CWTKTabWnd& tabs = bar.GetTabWnd();
    CListBox* lists[] = {&bar.GetIndexPane().GetList(), &bar.GetSearchPane().GetList()};
    for (int iTab : {1, 2}) {
        ASSERT_TRUE(tabs.SetActiveTab(iTab));
        CListBox& list = *lists[iTab - 1];
        CRect rectTabs;
        tabs.GetWindowRect(&rectTabs);
        for (int nGrow : {-30, 30}) {
            viewer.Frame()->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            CRect rectBefore;
            list.GetClientRect(&rectBefore);
            tabs.SetWindowPos(nullptr, 0, 0, rectTabs.Width(), rectTabs.Height() + nGrow,
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            CRect rectClient;
            list.GetClientRect(&rectClient);
            ASSERT_EQ(rectClient.Height(), rectBefore.Height() + nGrow) << iTab;
            const long nGained = std::max(nGrow, 0) * rectClient.Width();
            const long nFocusRow = list.GetItemHeight(0) * rectClient.Width();
            EXPECT_LE(PendingArea(list.GetSafeHwnd()), nGained + nFocusRow)
                << "tab " << iTab << ", height changed by " << nGrow << ", of "
                << rectClient.Width() * rectClient.Height();
            tabs.SetWindowPos(nullptr, 0, 0, rectTabs.Width(), rectTabs.Height(),
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}
