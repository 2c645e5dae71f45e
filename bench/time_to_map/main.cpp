// time_to_map PROGRAM [ARGUMENT...]
//
// Starts PROGRAM on the X display in $DISPLAY and waits until it maps a top-level window that is
// viewable. Prints "PID MILLISECONDS": the program's process id, left running, and the time from
// just before the fork to that moment. The display must show nothing else, and no window manager
// may run on it: every window mapped on the root is taken to be the program's.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <iomanip>
#include <iostream>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(30);
constexpr int kPollMilliseconds = 50;

[[noreturn]] void Fail(const char* message, pid_t child = 0) {
    std::cerr << "time_to_map: " << message << "\n";
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(1);
}

bool IsViewable(xcb_connection_t* connection, xcb_window_t window) {
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                        nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Waits for a viewable top-level window; false if none came within the timeout or the child
// ended first.
bool WaitForWindow(xcb_connection_t* connection, pid_t child, Clock::time_point start) {
    pollfd connectionFd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() - start < kTimeout) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event,
                                                                                   &std::free);
            // The high bit marks events sent by another client.
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                IsViewable(connection, reinterpret_cast<xcb_map_notify_event_t*>(event)->window)) {
                return true;
            }
        }
        if (xcb_connection_has_error(connection) || waitpid(child, nullptr, WNOHANG) != 0) {
            return false;
        }
        poll(&connectionFd, 1, kPollMilliseconds);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: time_to_map PROGRAM [ARGUMENT...]\n";
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        Fail("cannot open the display");
    }
    fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the root is watched before the program can map anything.
    if (xcb_generic_error_t* error = xcb_request_check(
            connection,
            xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        Fail("cannot watch the root window");
    }

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        Fail("cannot fork");
    }
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    if (!WaitForWindow(connection, child, start)) {
        Fail("the program mapped no window", child);
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    std::cout << child << ' ' << std::fixed << std::setprecision(3) << elapsed.count() << std::endl;
    xcb_disconnect(connection);
    return 0;
}
