// Start-up against a minimal Qt window: time until the first top-level window is mapped, the
// process's CPU time, and peak resident memory, over alternating runs on the X display in DISPLAY
// (an Xvfb of its own).
//   startup RUNS PROGRAM_A PROGRAM_B
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Sample {
  double seconds = 0;  // from the start of the process to its window being mapped
  double mib = 0;      // peak resident memory, MiB
  double cpu = 0;      // user and system time of the whole run, seconds; less moved by a busy machine
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0.0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0);
}

bool RunOnce(Display* dpy, const char* program, Sample& out) {
  const Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, True);  // drop anything left from the previous run
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  bool mapped = false;
  const auto deadline = start + std::chrono::seconds(20);
  while (!mapped && std::chrono::steady_clock::now() < deadline) {
    while (XPending(dpy) > 0) {
      XEvent ev;
      XNextEvent(dpy, &ev);
      if (ev.type == MapNotify && !ev.xmap.override_redirect) {
        mapped = true;
        out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        break;
      }
    }
    if (!mapped) usleep(200);
  }
  usleep(300 * 1000);  // let the first paint finish before reading the peak
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  out.mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
  const auto secondsOf = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  out.cpu = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
  return mapped;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s RUNS PROGRAM MINIMAL_PROGRAM\n", argv[0]);
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  const char* programs[2] = {argv[2], argv[3]};
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  std::vector<double> seconds[2], mib[2], cpu[2];
  for (int i = 0; i < runs; ++i) {
    for (int k = 0; k < 2; ++k) {
      Sample s;
      if (!RunOnce(dpy, programs[k], s)) {
        std::fprintf(stderr, "%s: no window mapped\n", programs[k]);
        return 1;
      }
      seconds[k].push_back(s.seconds);
      mib[k].push_back(s.mib);
      cpu[k].push_back(s.cpu);
    }
  }
  XCloseDisplay(dpy);
  const double t0 = Median(seconds[0]), t1 = Median(seconds[1]);
  const double m0 = Median(mib[0]), m1 = Median(mib[1]);
  const double c0 = Median(cpu[0]), c1 = Median(cpu[1]);
  const auto name = [](const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
  };
  std::printf("%-16s %14s %14s %14s\n", "program", "mapped after", "cpu time", "peak memory");
  std::printf("%-16s %12.3f s %12.3f s %10.1f MiB\n", name(programs[0]), t0, c0, m0);
  std::printf("%-16s %12.3f s %12.3f s %10.1f MiB\n", name(programs[1]), t1, c1, m1);
  std::printf("%-16s %12.2f x  %12.2f x  %10.2f x\n", "ratio", t0 / t1, c0 / c1, m0 / m1);
  std::printf("(median of %d alternating runs each)\n", runs);
  return 0;
}
