// Times a program's start-up: from its launch until the X server maps its first window, seen as an event.
//
// Usage: startup_clock <program> [arguments...]
// Prints "<milliseconds> <pid> <CPU milliseconds>" as soon as a window of the
// started process has been mapped on the screen (its frame, under a window
// manager), with the time the process had spent on a CPU by then; then waits
// for the process to end and returns its exit status. The X server reports the
// map itself, so no polling interval blurs the figure.
#include "tests/support/xcb_reply.h"

#include <xcb/xcb.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

extern char **environ;

namespace {

using testsupport::owned;

constexpr int TimeoutMs = 20000;

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto reply
        = owned(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool ownedBy(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom, pid_t pid)
{
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    return reply && xcb_get_property_value_length(reply.get()) == 4
        && *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get())) == static_cast<std::uint32_t>(pid);
}

// The mapped window is the process's own, or a window manager's frame around it.
bool belongsTo(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom, pid_t pid)
{
    if (ownedBy(connection, window, pidAtom, pid))
        return true;
    const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (belongsTo(connection, children[i], pidAtom, pid))
            return true;
    return false;
}

// Time the process has spent on a CPU so far, all its threads: unlike the
// wall time, hardly touched by other work on the machine.
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR *folder = opendir(tasks.c_str())) {
        while (const dirent *task = readdir(folder)) {
            if (task->d_name[0] == '.')
                continue;
            if (FILE *stat = std::fopen((tasks + "/" + task->d_name + "/schedstat").c_str(), "r")) {
                unsigned long long ns = 0;
                if (std::fscanf(stat, "%llu", &ns) == 1)
                    total += static_cast<double>(ns) / 1e6;
                std::fclose(stat);
            }
        }
        closedir(folder);
    }
    return total;
}

int waitForExit(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        ;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_clock <program> [arguments...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_clock: cannot open the X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t pidAtom = atom(connection, "_NET_WM_PID");
    // Maps of the root's children: top-level windows, or their frames.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip: the server watches the root before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    pid_t pid = 0;
    const double launched = nowMs();
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "startup_clock: cannot start %s\n", argv[1]);
        return 2;
    }

    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            const int waitMs = TimeoutMs - static_cast<int>(nowMs() - launched);
            if (waitMs <= 0 || poll(&socket, 1, waitMs) <= 0 || xcb_connection_has_error(connection)) {
                std::fprintf(stderr, "startup_clock: no window from %s\n", argv[1]);
                kill(pid, SIGTERM);
                waitForExit(pid);
                return 1;
            }
            continue;
        }
        const double seen = nowMs();
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
        std::free(event);
        if (mapped && belongsTo(connection, window, pidAtom, pid)) {
            std::printf("%.2f %d %.2f\n", seen - launched, static_cast<int>(pid), cpuMs(pid));
            std::fflush(stdout);
            break;
        }
    }
    xcb_disconnect(connection);
    return waitForExit(pid);
}
