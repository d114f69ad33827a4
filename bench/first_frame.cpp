// Linked into the two programs that the start-up measurement starts. When the measurement passes
// a pipe in VESK_FIRST_FRAME_FD, the program writes to it, once its first window has been
// painted and flushed, the moment (CLOCK_MONOTONIC, nanoseconds), the window's size and its peak
// resident memory, and ends. Without the variable the program runs as it would anyway.

#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// The peak resident memory of this process in kB, as the kernel counts it (VmHWM).
long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

class FirstFrameProbe : public QObject {
 public:
  FirstFrameProbe(int fd, QObject* parent) : QObject(parent), fd_(fd) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
      seen_ = true;
      window_ = static_cast<QWidget*>(watched)->window();
      // The whole window is painted and flushed within the event that paints its first widget;
      // the timer fires once that is done.
      QTimer::singleShot(0, this, [this] { Report(); });
    }
    return false;
  }

 private:
  void Report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    dprintf(fd_, "%lld %d %d %ld\n", ns, window_->width(), window_->height(), PeakResidentKb());
    close(fd_);
    // Nothing after the first frame is measured, the teardown included.
    _exit(0);
  }

  int fd_;
  bool seen_ = false;
  QWidget* window_ = nullptr;
};

void InstallFirstFrameProbe() {
  const char* fd = std::getenv("VESK_FIRST_FRAME_FD");
  if (!fd) return;
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new FirstFrameProbe(static_cast<int>(std::strtol(fd, nullptr, 10)), app));
}

}  // namespace

// Runs inside the QApplication constructor, so the program's own main stays as it is.
Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrameProbe)
