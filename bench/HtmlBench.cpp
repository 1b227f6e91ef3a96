/*
 * Measures the HTML view on the help pages. CPageRenderer loads, lays out and paints a page into a
 * memory canvas, keeping its module and font caches across pages. Run warms up first: one render,
 * one plain draw and a visit of every page in a live view. Each round then times the largest
 * page's render against DrawText of its bytes, and the in-memory rendering of all pages against
 * navigating them in the view, split at document completion. After that come the copy rounds and
 * the sideways paint. The view's content width is read before the view is destroyed.
 */
#include "HtmlBench.h"

#include "BatchTimer.h"
#include "BenchConstants.h"
#include "Canvas.h"
#include "HelpPages.h"
#include "RatioStats.h"
#include "ResultTable.h"
#include "Stopwatch.h"

#include "core/Handle.h"
#include "gdi/GdiObject.h"
#include "html/HtmlConstants.h"
#include "html/HtmlDocument.h"
#include "html/HtmlFontCache.h"
#include "html/HtmlLayout.h"
#include "html/HtmlPainter.h"
#include "html/ResModuleCache.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
// What the view does for a page, without the window: the fonts and modules are kept from
// page to page, as the view keeps them.
class CPageRenderer {
public:
    // The canvas is held by reference and must outlive the renderer.
    explicit CPageRenderer(Canvas& canvas) : m_canvas(canvas) {}

    // The page's height as laid out.
    int Render(const std::string& address)
    {
        // Each call builds a new document and layout; only the module and font caches carry over.
        CHtmlDocument document;
        document.Load(address, m_modules);
        CHtmlLayout layout;
        layout.Build(document, m_fonts, m_canvas.Width(), HtmlConst::kDefaultZoom);
        // The clip stops at the canvas's height, so a page taller than kMaxPaintHeight is painted
        // only down to it.
        const RECT clip {0, 0, m_canvas.Width(), std::min(layout.Height(), m_canvas.Height())};
        CHtmlPainter::Paint(m_canvas.Handle(), layout, m_fonts, POINT {0, 0}, clip, -1);
        // The full laid-out height is returned even when the paint was clipped.
        return layout.Height();
    }

private:
    Canvas& m_canvas;
    CResModuleCache m_modules;
    CHtmlFontCache m_fonts;
};

// The page's bytes put on the clipboard as plain text with the system's calls alone: the least
// that any copy of the page costs.
bool CopyPlain(HWND owner, HMODULE module, int page)
{
    // The page number is the resource ID. Each step is checked, so a missing page makes the
    // function return false before anything is allocated.
    const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(page), MAKEINTRESOURCEA(Bench::kHtmlResourceType));
    const HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
    const char* bytes = static_cast<const char*>(loaded != nullptr ? LockResource(loaded) : nullptr);
    if (bytes == nullptr)
        return false;
    const DWORD size = SizeofResource(module, resource);
    // One extra byte holds the terminating NUL that CF_TEXT text needs.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size + 1);
    if (block == nullptr)
        return false;
    char* copy = static_cast<char*>(GlobalLock(block));
    memcpy(copy, bytes, size);
    copy[size] = '\0';
    GlobalUnlock(block);
    // SetClipboardData was never reached, so the block is still this code's to free.
    if (!OpenClipboard(owner)) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    const bool taken = SetClipboardData(CF_TEXT, block) != nullptr;
    // Once SetClipboardData succeeds, the system owns the block; it is freed here only when it was
    // not taken.
    if (!taken)
        GlobalFree(block);
    CloseClipboard();
    return taken;
}

// The page's bytes drawn as wrapped plain text in the view's default face: no parsing, no
// layout of ours.
void DrawPlain(Canvas& canvas, HFONT font, HMODULE module, int page)
{
    const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(page), MAKEINTRESOURCEA(Bench::kHtmlResourceType));
    const HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
    const char* bytes = static_cast<const char*>(loaded != nullptr ? LockResource(loaded) : nullptr);
    if (bytes == nullptr)
        return;
    // The resource bytes carry no terminator, so their length comes from SizeofResource.
    const std::string text(bytes, SizeofResource(module, resource));
    RECT rect {0, 0, canvas.Width(), canvas.Height()};
    // Filling the canvas white first makes each draw start from the same blank surface.
    canvas.Fill(kWhite);
    const HGDIOBJ old = SelectObject(canvas.Handle(), font);
    DrawTextA(canvas.Handle(), text.c_str(), static_cast<int>(text.size()), &rect,
              DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    // The previous font is restored so the DC does not keep plainFont selected.
    SelectObject(canvas.Handle(), old);
}
// The whole page painted as the view paints it, at its left edge and scrolled to its right end,
// in a view narrower than the page. Leaves the view showing the page at Largest.
CRatioStats PaintSideways(CHtmlView& view)
{
    // The narrow width makes the page, at its largest zoom, overflow sideways.
    view.SetWindowPos(nullptr, 0, 0, Bench::kNarrowViewWidth, Bench::kViewHeight,
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    VARIANT largest;
    VariantInit(&largest);
    largest.vt = VT_I4;
    largest.lVal = HtmlConst::kZoomLevels - 1;
    view.ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &largest, nullptr);
    RECT client;
    view.GetClientRect(&client);
    // For example, content 1800 px wide in a 600 px client gives 1200. A page that fits gives 0,
    // and both paints are then the same.
    const int maxLeft = std::max(0, view.GetLayout().ContentWidth() - int(client.right));
    // The width is at least 1, and the height is capped at kMaxPaintHeight.
    Canvas canvas(std::max(1, int(client.right)), std::min(view.GetLayout().Height(), Bench::kMaxPaintHeight));
    const RECT area {0, 0, canvas.Width(), canvas.Height()};
    // Each inner lambda copies left but shares the view and canvas, so both batches paint the same
    // view at their own offset.
    const auto paintAt = [&](int left) {
        return [&, left] {
            view.DrawPage(canvas.Handle(), area, 0, left);
        };
    };
    // The count is calibrated at the left edge and used for both offsets.
    const int count = CBatchTimer::Calibrate(paintAt(0));
    CRatioStats stats;
    for (int round = 0; round < Bench::kRounds; ++round) {
        const double atLeftEdge = CBatchTimer::SecondsPerRun(paintAt(0), count);
        // The left edge is the baseline and the right end the subject.
        stats.Add(atLeftEdge, CBatchTimer::SecondsPerRun(paintAt(maxLeft), count));
    }
    return stats;
}
}  // namespace

void CHtmlBench::Run(CResultTable& table)
{
    table.AddSection("HTML view: help pages");
    const CModuleHandle module(CHelpPages::LoadModule());
    if (!module.IsValid()) {
        table.AddValue("the help content module does not load", "skipped");
        return;
    }
    Canvas canvas(Bench::kViewWidth, Bench::kMaxPaintHeight);
    CFont plainFont;
    // A negative height asks GDI for a character height of 16 logical units.
    plainFont.CreateFont(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, HtmlConst::kDefaultFace);
    CPageRenderer renderer(canvas);
    const int largest = CHelpPages::Largest(module);
    const std::string largestAddress = CHelpPages::Address(largest);
    // These untimed calls fill the renderer's caches and exercise the plain draw, so the rounds
    // time steady work.
    renderer.Render(largestAddress);
    DrawPlain(canvas, plainFont, module, largest);

    CCountingHtmlView view;
    if (!view.CreateShown()) {
        table.AddValue("the HTML view cannot be created", "skipped");
        return;
    }
    // Every page is visited once before timing, so no timed visit is the view's first.
    for (int page = 1; page <= Bench::kHelpPageCount; ++page)
        view.Visit(CHelpPages::Address(page));

    CRatioStats single;
    CRatioStats tour;
    CRatioStats loading;   // navigation up to the document's completion
    CRatioStats painting;  // what follows: painting the window
    bool allCompleted = true;
    for (int round = 0; round < Bench::kRounds; ++round) {
        double start = CStopwatch::Now();
        DrawPlain(canvas, plainFont, module, largest);
        const double plain = CStopwatch::Now() - start;
        start = CStopwatch::Now();
        renderer.Render(largestAddress);
        single.Add(plain, CStopwatch::Now() - start);

        start = CStopwatch::Now();
        for (int page = 1; page <= Bench::kHelpPageCount; ++page)
            renderer.Render(CHelpPages::Address(page));
        // This one in-memory time is the baseline for the tour, loading and painting ratios alike.
        const double inMemory = CStopwatch::Now() - start;
        double toComplete = 0;
        double afterComplete = 0;
        for (int page = 1; page <= Bench::kHelpPageCount; ++page) {
            const double visitStart = CStopwatch::Now();
            // Visit comes first in the && so that it still runs after an earlier failure.
            allCompleted = view.Visit(CHelpPages::Address(page)) && allCompleted;
            const double visitEnd = CStopwatch::Now();
            // For example, start 0, completion at 30 ms and return at 45 ms split into 30 ms
            // loading and 15 ms painting.
            toComplete += view.CompletedAt() - visitStart;
            afterComplete += visitEnd - view.CompletedAt();
        }
        tour.Add(inMemory, toComplete + afterComplete);
        loading.Add(inMemory, toComplete);
        painting.Add(inMemory, afterComplete);
    }

    // Select All and copy in the view showing the largest page.
    CRatioStats copying;
    // The view shows the largest page before the rounds, so Select All covers that page.
    bool allCopied = view.Visit(largestAddress);
    for (int round = 0; round < Bench::kRounds; ++round) {
        double start = CStopwatch::Now();
        // CopyPlain is called first so that it runs every round even after a failure.
        allCopied = CopyPlain(view.m_hWnd, module, largest) && allCopied;
        const double plain = CStopwatch::Now() - start;
        start = CStopwatch::Now();
        view.SelectAll();
        allCopied = view.CopySelection() && allCopied;
        copying.Add(plain, CStopwatch::Now() - start);
    }
    // PaintSideways leaves the view at Largest, so it comes after the copy rounds; the content
    // width is read before DestroyWindow.
    const CRatioStats sideways = PaintSideways(view);
    const int contentWidth = view.GetLayout().ContentWidth();
    view.DestroyWindow();

    const std::string pageName =
        "page " + std::to_string(largest) + " (" + std::to_string(CHelpPages::Size(module, largest)) + " bytes)";
    // Pages per second is 1 / median; for example, 4 ms gives 250 pages/s.
    table.AddRatio("largest " + pageName + ": parse, lay out, paint to memory DC",
                   CResultTable::Format("%.0f pages/s", 1 / single.MedianSubject()) + " (" +
                       CResultTable::Duration(single.MedianSubject()) + ")",
                   "DrawText of its bytes " + CResultTable::Duration(single.MedianBaseline()), single);
    table.AddRatio(std::string("all ") + std::to_string(Bench::kHelpPageCount) +
                       " pages through the view (navigate, complete, paint)" + (allCompleted ? "" : " [INCOMPLETE]"),
                   CResultTable::Format("%.0f pages/s", Bench::kHelpPageCount / tour.MedianSubject()) + " (" +
                       CResultTable::Duration(tour.MedianSubject()) + ")",
                   "same pages rendered in memory " + CResultTable::Duration(tour.MedianBaseline()), tour);
    table.AddRatio("  of which: navigation to document complete", CResultTable::Duration(loading.MedianSubject()),
                   CResultTable::Duration(loading.MedianBaseline()), loading);
    table.AddRatio("  then painting the window", CResultTable::Duration(painting.MedianSubject()),
                   CResultTable::Duration(painting.MedianBaseline()), painting);
    table.AddRatio("copying the whole largest page: Select All, copy as Unicode text" +
                       std::string(allCopied ? "" : " [NOT COPIED]"),
                   CResultTable::Duration(copying.MedianSubject()),
                   "its bytes as plain text on the clipboard " + CResultTable::Duration(copying.MedianBaseline()),
                   copying);
    table.AddRatio("the largest page at Largest, " + std::to_string(contentWidth) + " px wide in a " +
                       std::to_string(Bench::kNarrowViewWidth) + " px view: painted scrolled to its right end",
                   CResultTable::Duration(sideways.MedianSubject()),
                   "painted at its left edge " + CResultTable::Duration(sideways.MedianBaseline()), sideways);
    // The goal is met when the median ratio is at most kSidewaysPaintGoal.
    table.AddValue("goal for painting sideways",
                   CResultTable::Format("within %.1fx", Bench::kSidewaysPaintGoal) +
                       (sideways.MedianRatio() <= Bench::kSidewaysPaintGoal ? ", met" : ", missed"));
    // This goal is an absolute time on the subject's median, not a ratio.
    table.AddValue("goal for the copy",
                   CResultTable::Duration(Bench::kCopyPageMaxSeconds) +
                       (copying.MedianSubject() <= Bench::kCopyPageMaxSeconds ? ", met" : ", missed"));
}
