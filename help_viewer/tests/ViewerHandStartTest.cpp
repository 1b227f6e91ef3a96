// By hand: start and restart. What the viewer brings back when it is closed by hand and started
// again, and how its frame looks at the start.
#include "ViewerHandSession.h"

#include "Files.h"

#include <memory>

namespace {

// The frame's caption strip, inside its sizing border, on the screen.
RECT CaptionStrip(HWND frame)
{
    RECT rect = WindowRect(frame);
    const int border = ::GetSystemMetrics(SM_CXSIZEFRAME);
    return {rect.left + border, rect.top + border, rect.right - border,
            rect.top + border + ::GetSystemMetrics(SM_CYCAPTION) - 1};
}

void TheFrameStartsActiveWithTheIndexTabOpen(Session& s)
{
    // The caption as the viewer first draws it, in front with the keys.
    ASSERT_TRUE(WaitUntil([&] { return s.InFront(); }));
    const RECT strip = CaptionStrip(s.frame);
    const std::unique_ptr<Canvas> active = StillPicture(strip);
    // Closed with the Index tab open, started again: the Index tab is open, the viewer in front
    // and its caption drawn as an active one.
    const HWND list = s.Find(kIndexListId);
    ASSERT_NE(list, nullptr);
    ViewerHand::Click(TabPoint(s, kIndexTab));
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(list) != FALSE; })) << "the Index tab did not open";
    ASSERT_TRUE(s.CloseByHand()) << "Alt+F4 did not end the viewer";
    ASSERT_TRUE(s.Restart());
    const HWND restored = s.Find(kIndexListId);
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowVisible(restored) != FALSE; })) << "the Index tab is not open";
    const RECT stripNow = CaptionStrip(s.frame);
    ASSERT_TRUE(SameRect(strip, stripNow))
        << "the frame came back elsewhere: " << RectText(stripNow) << " against " << RectText(strip);
    const std::unique_ptr<Canvas> now = StillPicture(stripNow);
    const int changed = DifferentPixels(*now, *active);
    EXPECT_EQ(changed, 0) << "the viewer has the keys, and its caption is not drawn as an active one: " << changed
                          << " pixels differ; at its left end it shows 0x" << std::hex << now->Pixel(2, 2)
                          << " against 0x" << active->Pixel(2, 2) << std::dec << "; the keys are with "
                          << Describe(FocusOf(s.frame));
    if (changed != 0) {
        EXPECT_TRUE(now->WritePng(ScreenshotPath("hand_caption_at_start.png")));
    }
}

}  // namespace

std::span<const Scenario> StartScenarios()
{
    static const Scenario scenarios[] = {
        {"the caption at a start with the Index tab", &TheFrameStartsActiveWithTheIndexTabOpen,
         "hand_index_at_start.png", Half::PanesAndPage},
    };
    return scenarios;
}
