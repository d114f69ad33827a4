// The start-up measurement. Starts, in turn and several times each, the program (its own main,
// with the first-frame probe linked in) and a bare Qt program that opens one empty window of the
// same size, both offscreen, and prints the medians of the time from the start of the process to
// its first painted frame and of its peak resident memory, with the ratios of the two.
//
//   vesk3_startup_bench [runs]     (15 runs each by default)

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kTarget = 1.3;
constexpr int kTimeoutMs = 60000;

struct Sample {
  double first_frame_ms = 0;
  double peak_mb = 0;
  int width = 0;
  int height = 0;
};

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The environment of this process, offscreen, with the write end of the pipe named.
std::vector<std::string> ChildEnvironment(int fd) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 &&
        std::strncmp(*e, "VESK_FIRST_FRAME_FD=", 20) != 0)
      env.emplace_back(*e);
  }
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("VESK_FIRST_FRAME_FD=" + std::to_string(fd));
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

// One start of the program: what its probe reports, or nothing when it ends or hangs without.
std::optional<Sample> RunOnce(const std::string& program, std::vector<std::string> args) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  // Only the write end reaches the child.
  fcntl(fds[1], F_SETFD, 0);
  std::vector<std::string> env = ChildEnvironment(fds[1]);
  args.insert(args.begin(), program);
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(env);

  const long long started = MonotonicNs();
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data());
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
    return std::nullopt;
  }

  std::string report;
  pollfd reader{fds[0], POLLIN, 0};
  while (report.find('\n') == std::string::npos && poll(&reader, 1, kTimeoutMs) > 0) {
    char buffer[256];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    report.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (report.find('\n') == std::string::npos) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);

  long long frame_ns = 0;
  long peak_kb = 0;
  Sample sample;
  std::istringstream fields(report);
  if (!(fields >> frame_ns >> sample.width >> sample.height >> peak_kb)) {
    std::fprintf(stderr, "%s reported no first frame\n", program.c_str());
    return std::nullopt;
  }
  sample.first_frame_ms = static_cast<double>(frame_ns - started) / 1e6;
  sample.peak_mb = static_cast<double>(peak_kb) / 1024.0;
  return sample;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const char* Verdict(double ratio) {
  return ratio <= kTarget ? "met" : "MISSED";
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string program = (here / "vesk3_first_frame").string();
  const std::string bare = (here / "bare_qt_window").string();

  // A first start of each fills the caches of the system (fonts, libraries), as any earlier use
  // of the desktop would have; it is not counted.
  const std::optional<Sample> first = RunOnce(program, {});
  if (!first) return 1;
  const std::vector<std::string> size = {std::to_string(first->width),
                                         std::to_string(first->height)};
  if (!RunOnce(bare, size)) return 1;

  std::vector<double> program_ms, program_mb, bare_ms, bare_mb;
  for (int i = 0; i < runs; ++i) {
    const std::optional<Sample> a = RunOnce(program, {});
    const std::optional<Sample> b = RunOnce(bare, size);
    if (!a || !b) return 1;
    program_ms.push_back(a->first_frame_ms);
    program_mb.push_back(a->peak_mb);
    bare_ms.push_back(b->first_frame_ms);
    bare_mb.push_back(b->peak_mb);
  }

  const double time_ratio = Median(program_ms) / Median(bare_ms);
  const double memory_ratio = Median(program_mb) / Median(bare_mb);
  std::printf(
      "Start-up to the first painted frame, offscreen, window %dx%d: medians of %d runs each\n",
      first->width, first->height, runs);
  std::printf("  %-16s %12s %14s\n", "", "first frame", "peak memory");
  std::printf("  %-16s %9.1f ms %11.1f MB\n", "Vesk3 window", Median(program_ms),
              Median(program_mb));
  std::printf("  %-16s %9.1f ms %11.1f MB\n", "bare Qt window", Median(bare_ms), Median(bare_mb));
  std::printf("  %-16s %12.2f %14.2f\n", "ratio", time_ratio, memory_ratio);
  std::printf("  target: each ratio at most %.1f; time %s, memory %s\n", kTarget,
              Verdict(time_ratio), Verdict(memory_ratio));
  return 0;
}
