// The window on a screen of any scale: run with QT_SCALE_FACTOR set (1, 1.25, 1.5, 2), the
// window follows the screen's logical density and every frame and grid line comes out whole,
// in device pixels as the screen shows them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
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
  template <typename W>
  W* Widget(const TControl& control) const {
    return qobject_cast<W*>(widgetset_->WidgetOf(control));
  }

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

  // Pastes a text into an edit in place of what it held, as the user does with the keyboard.
  void Paste(const TEdit& edit, const QString& text) {
    auto* line = Widget<QLineEdit>(edit);
    QApplication::clipboard()->setText(text);
    line->setFocus();
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
  }
  void Click(const TButton& button) {
    QTest::mouseClick(widgetset_->WidgetOf(button), Qt::LeftButton);
  }

  // Where a control's widget is in the window, in logical pixels.
  QRect WindowRect(const TControl& control) const {
    QWidget* widget = widgetset_->WidgetOf(control);
    return QRect(widget->mapTo(Window(), QPoint(0, 0)), widget->size());
  }
  // The device pixels that a widget fills, as the painter fills a rectangle: each edge on the
  // nearest pixel boundary.
  QRect PaintedRect(const TControl& control) const {
    const QRect r = WindowRect(control);
    const auto px = [this](int logical) { return int(std::lround(logical * ratio_)); };
    return QRect(QPoint(px(r.left()), px(r.top())),
                 QPoint(px(r.left() + r.width()) - 1, px(r.top() + r.height()) - 1));
  }
  // A part of the window as the screen shows it. Its origin lies on a multiple of four logical
  // pixels, a whole device pixel at every scale, so that everything in it falls on the same
  // device pixels as in the whole window.
  QImage ShotOf(const QRect& area, QPoint& device_origin) const {
    const QRect aligned(QPoint(area.left() & ~3, area.top() & ~3), area.bottomRight());
    device_origin =
        QPoint(int(std::lround(aligned.left() * ratio_)), int(std::lround(aligned.top() * ratio_)));
    return Window()->grab(aligned).toImage();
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

// The lines of a grid in a shot of it, and the pixels they ink.
struct Lines {
  std::vector<InkRun> verticals, horizontals;
  std::vector<QPoint> pixels;
  QImage shot;
  QPoint origin;  // of the shot, in the window's device pixels
};
Lines LinesOf(const QImage& shot, const QRect& grid, double ratio) {
  Lines lines;
  // Just inside the top and the left edge, only the lines that cross.
  const int inside = int(std::lround(2 * 0.8 * ratio));
  lines.verticals = InkedRuns(shot, true, grid.top() + inside, grid.left(), grid.right());
  lines.horizontals = InkedRuns(shot, false, grid.left() + inside, grid.top(), grid.bottom());
  const auto on = [](const std::vector<InkRun>& runs, int at) {
    return std::any_of(runs.begin(), runs.end(), [at](const InkRun& run) {
      return at >= run.start && at < run.start + run.width;
    });
  };
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if ((on(lines.verticals, x) || on(lines.horizontals, y)) && Inked(shot.pixel(x, y)))
        lines.pixels.emplace_back(x, y);
    }
  }
  return lines;
}

// Counts of one to seven digits on the three grids. Each count stays in its cell, clear of the
// lines that the grid shows with one-digit counts, and not one pixel of those lines changes;
// one and two digits stand where the form description puts them.
TEST_F(WindowScaleTest, CountsOfAnyLengthLeaveTheGridLinesWhole) {
  Window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  struct Grid {
    TTabSheet& page;
    TImage& image;
    TNumbered<TLabel>& cells;
  };
  const Grid grids[] = {
      {Form().tsSpectrum, Form().imSpectrum, Form().lSp},
      {Form().tsSpectrum, Form().imEtalon, Form().lEt},
      {Form().tsMisc, Form().Image2, Form().lMisc},
  };
  // The captions of the start-up stand at their designed places.
  std::map<const TLabel*, QPoint> designed;
  for (const Grid& grid : grids) {
    for (int k = 1; k <= 9; ++k)
      designed[&grid.cells[k]] = QPoint(grid.cells[k].Left(), grid.cells[k].Top());
  }

  // How many letters of each value 1 to 9 one text holds, given as the name and on "Разное";
  // the standard follows from the name's length. The first row draws the lines that the others
  // are held to.
  struct Case {
    const char* what;
    std::array<int, 9> counts;
  };
  const Case cases[] = {
      {"one digit", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"two digits", {99, 99, 99, 99, 99, 99, 99, 99, 99}},
      {"three digits", {111, 111, 111, 111, 111, 111, 111, 111, 111}},
      {"three beside four digits", {999, 9999, 999, 9999, 999, 9999, 999, 9999, 999}},
      {"four to seven digits", {1000, 10000, 100000, 10000, 1000, 1000000, 1000, 10000, 1000}},
  };
  // А to З are worth 1 to 9, on "Разное" as in a name.
  const QString letters = QString::fromUtf8("АБВГДЕЁЖЗ");

  std::vector<Lines> reference;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString text;
    for (int k = 1; k <= 9; ++k) text += QString(c.counts[k - 1], letters[k - 1]);
    Form().pcPages.UserSelectPage(&Form().tsNucleus);
    Paste(Form().edFirst, text);
    Click(Form().bnDoit);
    Form().pcPages.UserSelectPage(&Form().tsMisc);
    Paste(Form().edMisc, text);
    Click(Form().bnMisc);

    for (std::size_t g = 0; g < std::size(grids); ++g) {
      const Grid& grid = grids[g];
      SCOPED_TRACE(grid.image.Name());
      Form().pcPages.SetActivePage(&grid.page);
      QApplication::processEvents();
      QPoint origin;
      const QImage shot = ShotOf(WindowRect(grid.image).adjusted(-4, -4, 4, 4), origin);
      if (reference.size() <= g) {
        Lines lines = LinesOf(shot, PaintedRect(grid.image).translated(-origin), ratio_);
        ASSERT_EQ(lines.verticals.size(), 4u);
        ASSERT_EQ(lines.horizontals.size(), 4u);
        lines.shot = shot;
        lines.origin = origin;
        reference.push_back(std::move(lines));
      }
      const Lines& lines = reference[g];
      ASSERT_EQ(origin, lines.origin);

      for (int k = 1; k <= 9; ++k) {
        const TLabel& cell = grid.cells[k];
        SCOPED_TRACE(cell.Name());
        const QString shown = Widget<QLabel>(cell)->text();
        if (&grid.cells != &Form().lEt) {
          EXPECT_EQ(shown, QString::number(c.counts[k - 1]));
        }
        const InkRun& left = lines.verticals[(k - 1) % 3];
        const InkRun& right = lines.verticals[(k - 1) % 3 + 1];
        const InkRun& top = lines.horizontals[(k - 1) / 3];
        const InkRun& bottom = lines.horizontals[(k - 1) / 3 + 1];
        const QRect painted = PaintedRect(cell).translated(-origin);
        EXPECT_GE(painted.left(), left.start + left.width);
        EXPECT_LT(painted.right(), right.start);
        EXPECT_GE(painted.top(), top.start + top.width);
        EXPECT_LT(painted.bottom(), bottom.start);
        if (shown.size() <= 2) {
          EXPECT_EQ(QPoint(cell.Left(), cell.Top()), designed[&cell]);
          EXPECT_EQ(cell.ShownFont(), cell.Font());
        }
      }

      int changed = 0;
      for (const QPoint& pixel : lines.pixels) {
        if (shot.pixel(pixel) != lines.shot.pixel(pixel)) ++changed;
      }
      EXPECT_EQ(changed, 0) << "of " << lines.pixels.size() << " line pixels";
    }
  }
}

}  // namespace
