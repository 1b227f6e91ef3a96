// The viewer as a person uses it: Lumidoc.exe started as a program of its own and driven only
// through the system's input queue (the pointer moved in steps, clicks, keys), never by messages
// to its windows; what it does is read from outside (captions, window rectangles, the tree and
// lists across processes, pictures of the screen, the registry after exit). Each scenario of the
// tables starts the viewer with no saved state, finds it in front by itself and saves a screenshot.
// Nothing a person does is done twice to get past a failure: each step waits (bounded, generously
// for the 32-bit build under emulation) on what the viewer shows, and a scenario that fails says
// what it waited for and what it saw, and saves a screenshot of the whole screen.
// The scenarios stand in one file per area (ViewerHand<Area>Test.cpp), each with its table; this
// file runs them.
#include "ViewerHandSession.h"

#include "Files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ViewerHandTest : public ::testing::Test {
protected:
    void SetUp() override { ForgetViewerState(); }
    void TearDown() override { ForgetViewerState(); }
};

// The viewer's active window, keyboard focus and mouse capture, and where the pointer is: what
// a press or a key would reach.
std::string DescribeInputState(HWND frame)
{
    const auto control = [](HWND window) {
        return window == nullptr ? std::string("none")
                                 : Describe(window) + " id " + std::to_string(::GetDlgCtrlID(window));
    };
    // A frame that is gone has no thread, and thread 0 would report the desktop's input instead.
    const DWORD thread = ::GetWindowThreadProcessId(frame, nullptr);
    GUITHREADINFO info {};
    info.cbSize = sizeof info;
    if (thread == 0 || !::GetGUIThreadInfo(thread, &info))
        return "the viewer's input state unknown";
    POINT pointer {};
    ::GetCursorPos(&pointer);
    return "active " + Describe(info.hwndActive) + ", focus " + control(info.hwndFocus) + ", capture " +
        control(info.hwndCapture) + ", the pointer at (" + std::to_string(pointer.x) + "," + std::to_string(pointer.y) +
        ")";
}

// What the screen showed when a scenario failed, for its report: the window in front, the
// viewer's caption, input state and windows, and the menus open. A screenshot of the whole
// screen is saved.
std::string DescribeFailure(const Session& s, size_t number)
{
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    Canvas screen(width, height);
    screen.CopyFromScreen({0, 0});
    const std::string name = "hand_failed_" + std::to_string(number) + ".png";
    screen.WritePng(ScreenshotPath(name.c_str()));
    std::string seen = "screenshot " + name + "; in front " + Describe(::GetForegroundWindow());
    if (!UnansweredQuestion().empty())
        seen += "; the viewer stopped answering (" + UnansweredQuestion() + ")";
    if (s.frame != nullptr)
        seen += "; the viewer's caption " + Describe(s.frame) + "; " + DescribeInputState(s.frame);
    seen += "; " + DescribeViewer(*s.viewer);
    if (s.frame != nullptr)
        seen += "; menus open: " + std::to_string(MenuPopups(*s.viewer, s.frame).size());
    return seen;
}

// A developer's narrowed run: GLYPHORA_HAND_SCENARIO names the scenarios to run by a part of
// their names; unset, every scenario runs.
bool IsPicked(const Scenario& scenario)
{
    char part[200] {};
    const DWORD length = ::GetEnvironmentVariableA("GLYPHORA_HAND_SCENARIO", part, sizeof part);
    return length == 0 || length >= sizeof part || std::string(scenario.name).find(part) != std::string::npos;
}

void RunScenarios(Half half)
{
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    const std::span<const Scenario> areas[] = {ContentBarScenarios(), PageScenarios(), MenuAndKeyScenarios(),
                                               FrameAndBarScenarios(), StartScenarios()};
    size_t number = 0;
    for (const std::span<const Scenario> area : areas) {
        for (const Scenario& scenario : area) {
            const size_t at = number++;
            if (scenario.half != half || !IsPicked(scenario))
                continue;
            SCOPED_TRACE(scenario.name);
            ForgetViewerState();
            ForgetUnanswered();
            const int partsBefore = result->total_part_count();
            Session session;
            ASSERT_TRUE(session.viewer->Started());
            if (session.Start())
                scenario.run(session);
            if (!UnansweredQuestion().empty())
                ADD_FAILURE() << "the viewer stopped answering: " << UnansweredQuestion();
            if (result->total_part_count() > partsBefore) {
                ADD_FAILURE() << "the scenario \"" << scenario.name << "\" failed; " << DescribeFailure(session, at);
                continue;
            }
            if (scenario.screenshot != nullptr)
                SaveScreenshot(*session.viewer, scenario.screenshot);
        }
    }
}

TEST_F(ViewerHandTest, ThePanesAndThePageWorkByMouseAndKeyboard)
{
    RunScenarios(Half::PanesAndPage);
}

TEST_F(ViewerHandTest, MenusBarsAndDialogsWorkByMouseAndKeyboard)
{
    RunScenarios(Half::MenusBarsAndDialogs);
}

}  // namespace
