// What Wine tells a Windows program about the monitors and about Tamblor's
// main window, for the Wine tests to compare with the X server and the screen.
//
//   monitor_probe monitors   one line per monitor, the primary first:
//                            "monitor L T R B work L T R B", then "dpi N"
//   monitor_probe window     "window L T R B client L T R B visible 0|1", the
//                            frame and the client area in screen pixels; or
//                            "window none" while there is none
//   monitor_probe pointer X Y  moves the pointer there, as Windows programs see
//                            it and on the X server
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Edges(const RECT &rect)
{
    char text[64];
    std::snprintf(text, sizeof text, "%ld %ld %ld %ld", rect.left, rect.top, rect.right, rect.bottom);
    return text;
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM lines)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info))
        return TRUE;
    auto &list = *reinterpret_cast<std::vector<std::string> *>(lines);
    const std::string line = "monitor " + Edges(info.rcMonitor) + " work " + Edges(info.rcWork);
    if (info.dwFlags & MONITORINFOF_PRIMARY)
        list.insert(list.begin(), line);
    else
        list.push_back(line);
    return TRUE;
}

int Monitors()
{
    std::vector<std::string> lines;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&lines));
    for (const std::string &line : lines)
        std::printf("%s\n", line.c_str());
    HDC screen = GetDC(nullptr);
    std::printf("dpi %d\n", GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
    return 0;
}

int Window()
{
    HWND window = FindWindowW(L"TForm1", nullptr);
    RECT frame{};
    RECT client{};
    if (!window || !GetWindowRect(window, &frame) || !GetClientRect(window, &client)) {
        std::printf("window none\n");
        return 0;
    }
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    OffsetRect(&client, origin.x, origin.y);
    std::printf("window %s client %s visible %d\n", Edges(frame).c_str(), Edges(client).c_str(),
                IsWindowVisible(window) ? 1 : 0);
    return 0;
}

// Wine keeps its own copy of the pointer's place, learnt only while the
// pointer is over one of its windows, and answers GetCursorPos from that copy
// for 100 ms after it last changed; when the monitors shrink it pulls the copy
// onto what is left. SetCursorPos sets the copy and moves the X pointer too.
int Pointer(const char *x, const char *y)
{
    return SetCursorPos(std::atoi(x), std::atoi(y)) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    const int result = argc == 2 && std::strcmp(argv[1], "monitors") == 0 ? Monitors()
                     : argc == 2 && std::strcmp(argv[1], "window") == 0   ? Window()
                     : argc == 4 && std::strcmp(argv[1], "pointer") == 0  ? Pointer(argv[2], argv[3])
                                                                          : -1;
    if (result < 0) {
        std::fprintf(stderr, "usage: monitor_probe monitors|window|pointer X Y\n");
        return 2;
    }
    std::fflush(stdout);
    return result;
}
