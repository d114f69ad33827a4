// The window on a screen of any scale: run with QT_SCALE_FACTOR set (1, 1.25, 1.5, 2), the
// window follows the screen's logical density and every frame and grid line comes out whole,
// in device pixels as the screen shows them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>

#include "app/startup.h"
#include "platform/dates.h"
#include "platform/qt/widgetset.h"
#include "window/main_form.h"
#include "window/module_state.h"

namespace {

// A pixel that belongs to a line or a frame edge, not to the page behind it.
bool Inked(QRgb pixel) {
  return qGray(pixel) < 200;
}

class WindowScaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ModuleState = TModuleState{};
    SetClock([] { return TDate{2026, 3, 15}; });
    SetApplicationTitle();
    widgetset_ = std::make_unique<QtWidgetset>();  // the scale of the screen
    Application.SetWidgetset(widgetset_.get());
    Application.CreateForm(form_);
    widgetset_->Realize(*form_);
    widgetset_->Show(*form_);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
    ratio_ = Window()->devicePixelRatioF();
  }

  void TearDown() override {
    form_.reset();
    widgetset_.reset();
    SetClock({});
  }

  QWidget* Window() const { return widgetset_->WidgetOf(*form_); }
  TMainForm& Form() const { return *form_; }

  // The page as the screen shows it, in device pixels.
  QImage Shot(TTabSheet& page) {
    form_->pcPages.SetActivePage(&page);
    QApplication::processEvents();
    return Window()->grab().toImage();
  }

  // Where a control stands in the shot, in device pixels; the edges are where the
  // control's own pixels begin and end.
  QRect DeviceRect(const TControl& control) const {
    QWidget* widget = widgetset_->WidgetOf(control);
    const QPointF origin = QPointF(widget->mapTo(Window(), QPoint(0, 0))) * ratio_;
    const QSizeF size = QSizeF(widget->size()) * ratio_;
    return QRectF(origin, size).toAlignedRect();
  }

  double ratio_ = 1.0;

 private:
  std::unique_ptr<QtWidgetset> widgetset_;
  std::unique_ptr<TMainForm> form_;
};

// The inked share of a run of pixels along one edge, at the best of the device rows (or
// columns) within a pixel of where the edge should be.
double EdgeInk(const QImage& shot, const QRect& rect, char edge) {
  double best = 0.0;
  for (int offset = -1; offset <= 1; ++offset) {
    int inked = 0, total = 0;
    const bool across = edge == 't' || edge == 'b';
    const int from = across ? rect.left() + 3 : rect.top() + 3;
    const int to = across ? rect.right() - 3 : rect.bottom() - 3;
    for (int i = from; i <= to; ++i) {
      int x = i, y = i;
      if (edge == 't') y = rect.top() + offset;
      if (edge == 'b') y = rect.bottom() + offset;
      if (edge == 'l') x = rect.left() + offset;
      if (edge == 'r') x = rect.right() + offset;
      if (!shot.rect().contains(x, y)) continue;
      ++total;
      if (Inked(shot.pixel(x, y))) ++inked;
    }
    if (total) best = std::max(best, double(inked) / total);
  }
  return best;
}

// The runs of inked pixels along a row (or a column) of the shot within [from, to]: where each
// begins and how wide it is.
struct InkRun {
  int start, width, darkest;
};
std::vector<InkRun> InkedRuns(const QImage& shot, bool along_row, int at, int from, int to) {
  std::vector<InkRun> runs;
  for (int i = from; i <= to; ++i) {
    const QRgb pixel = along_row ? shot.pixel(i, at) : shot.pixel(at, i);
    if (!Inked(pixel)) continue;
    if (!runs.empty() && runs.back().start + runs.back().width == i) {
      ++runs.back().width;
      runs.back().darkest = std::min(runs.back().darkest, qGray(pixel));
    } else {
      runs.push_back({i, 1, qGray(pixel)});
    }
  }
  return runs;
}

TEST_F(WindowScaleTest, WindowGrowsByTheDensityRatio) {
  // The layout is made at 120 dpi; the screen's logical density is 96 dpi, then scaled.
  const QSize device = Window()->size() * ratio_;
  EXPECT_NEAR(device.width(), 681 * 0.8 * ratio_, 1.0);
  EXPECT_NEAR(device.height(), 381 * 0.8 * ratio_, 1.0);
}

TEST_F(WindowScaleTest, EveryMemoFrameOnTheSynthesisPageHasFourEdges) {
  const QImage shot = Shot(Form().tsSyntez);
  for (const TMemo* memo : {&Form().meVozSpo, &Form().meVozMot, &Form().meSpoMot}) {
    SCOPED_TRACE(memo->Name());
    const QRect rect = DeviceRect(*memo);
    for (const char edge : {'t', 'b', 'l', 'r'}) {
      SCOPED_TRACE(edge);
      EXPECT_GE(EdgeInk(shot, rect, edge), 0.95);
    }
  }
}

TEST_F(WindowScaleTest, GridLinesAreWholeAndOfOneWeight) {
  struct Case {
    TTabSheet& page;
    TImage& grid;
    std::size_t verticals, horizontals;
  };
  const Case cases[] = {
      {Form().tsYears, Form().imGrid, 8, 7},
      {Form().tsSpectrum, Form().imSpectrum, 4, 4},
      {Form().tsSpectrum, Form().imEtalon, 4, 4},
      {Form().tsMisc, Form().Image2, 4, 4},
  };
  // One line of the layout is this many device pixels wide.
  const int weight = std::max(1, int(std::lround(0.8 * ratio_)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid.Name());
    const QImage shot = Shot(c.page);
    const QRect grid = DeviceRect(c.grid);
    // Just inside the top and the left edge of the grid, above and left of every number in
    // it, there is nothing but the lines that cross.
    const int inside = int(std::lround(2 * 0.8 * ratio_));
    const std::vector<InkRun> verticals =
        InkedRuns(shot, true, grid.top() + inside, grid.left(), grid.right());
    const std::vector<InkRun> horizontals =
        InkedRuns(shot, false, grid.left() + inside, grid.top(), grid.bottom());
    EXPECT_EQ(verticals.size(), c.verticals);
    EXPECT_EQ(horizontals.size(), c.horizontals);
    for (const std::vector<InkRun>* lines : {&verticals, &horizontals}) {
      for (const InkRun& line : *lines) {
        SCOPED_TRACE(line.start);
        EXPECT_EQ(line.width, weight);
        EXPECT_LT(line.darkest, 100);  // drawn in full, not smeared over two half-tone pixels
      }
    }
  }
}

}  // namespace
