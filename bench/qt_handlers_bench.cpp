// The main calculation with the Qt peers attached, offscreen: every caption it writes reaches a
// widget. Measured once as the handler alone and once with the repaint that follows it.

#include <QApplication>
#include <memory>

#include "bench/bench_support.h"
#include "platform/dates.h"
#include "platform/qt/widgetset.h"

namespace {

// The window on the offscreen screen, made by main before the benchmarks run.
TMainForm* window = nullptr;

// Lets the window lay out and paint what has changed.
void Repaint() {
  QApplication::processEvents();
}

// Each run starts from a window that shows everything the run before wrote.
void EnterAndRepaint(int i) {
  EnterPerson(*window, kPeople[i]);
  Repaint();
}

void BM_bnDoitClick_QtPeers(benchmark::State& state) {
  TimeRuns(state, EnterAndRepaint, [] { window->bnDoitClick(); });
}

void BM_bnDoitClick_QtPeers_Repainted(benchmark::State& state) {
  TimeRuns(state, EnterAndRepaint, [] {
    window->bnDoitClick();
    Repaint();
  });
}

BENCHMARK(BM_bnDoitClick_QtPeers)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bnDoitClick_QtPeers_Repainted)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  QtWidgetset widgetset;
  Application.SetWidgetset(&widgetset);
  SetClock([] { return TDate{2026, 3, 15}; });
  std::unique_ptr<TMainForm> form;
  Application.CreateForm(form);
  widgetset.Realize(*form);
  widgetset.Show(*form);
  Repaint();

  window = form.get();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
