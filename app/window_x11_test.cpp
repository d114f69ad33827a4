// The window on a real X11 display at the densities that desktops set for 100 %, 125 % and
// 150 % (Xft.dpi 96, 120 and 144): its frames and bevels as solid as at 96 dpi, its size in
// device pixels, and the class by which a taskbar finds its desktop entry. The test starts an X
// server of its own. Qt reads Xft.dpi once, at start, so each density is a run of this program
// of its own as a probe, which shows the window as the program does and reports what it draws.
//
//   window_x11_test <vesk3> <desktop entry>   the tests
//   window_x11_test --probe                   on $DISPLAY: the window's size, focus and edges

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "app/startup.h"
#include "platform/dates.h"
#include "platform/qt/look.h"
#include "platform/qt/widgetset.h"
#include "window/main_form.h"

namespace {

// ---- the probe ----

// The frame that a control draws, in its widget's pixels.
struct Frame {
  QRect rect;
  int radius;  // of its rounded corners, in the layout's pixels
  // A gradient inside falls into other steps at every size: its inner line is not compared.
  bool flat_inside = true;
  // The stretch of the top side that a title takes, where there is one.
  int title_left = 0, title_right = -1;
};

std::optional<Frame> FrameOf(const TControl& control, QWidget& widget) {
  if (const auto* text = dynamic_cast<const TStaticText*>(&control)) {
    if (text->BorderStyle() == TStaticBorderStyle::None) return std::nullopt;
    return Frame{widget.rect(), 0};
  }
  if (const auto* memo = dynamic_cast<const TMemo*>(&control)) {
    if (!memo->Bordered()) return std::nullopt;
    return Frame{widget.rect(), 0};
  }
  if (dynamic_cast<const TEdit*>(&control)) return Frame{widget.rect(), 2};  // spin edits too
  if (dynamic_cast<const TComboBox*>(&control)) return Frame{widget.rect(), 3, false};
  if (dynamic_cast<const TButton*>(&control)) return Frame{widget.rect(), 4, false};
  if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QStyle* style = box->style();
    const QRect frame =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
    const QRect title =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return Frame{frame, 5, true, title.left(), title.right()};
  }
  return std::nullopt;
}

// Reports the colours of three lines of device pixels along each side of the frame, the
// corners left out: just outside it, the frame's own, and just inside it.
void ReportEdges(QTextStream& out, const QString& where, const QImage& shot, const Frame& frame,
                 const QWidget& widget, const QWidget& window, double scale) {
  const double ratio = window.devicePixelRatioF();
  const auto device_x = [&](int x) {
    return static_cast<int>(std::lround(widget.mapTo(&window, QPoint(x, 0)).x() * ratio));
  };
  const QRect rect = QRectF(QPointF(widget.mapTo(&window, frame.rect.topLeft())) * ratio,
                            QSizeF(frame.rect.size()) * ratio)
                         .toAlignedRect();
  const int title_left = device_x(frame.title_left) - 2;
  const int title_right = device_x(frame.title_right + 1) + 2;
  const int corner = static_cast<int>(std::lround(frame.radius * scale)) + 1;

  struct Side {
    const char* name;
    QPoint start, along, inward;
    int length;
    bool titled;
  };
  const int across = rect.width() - 2 * corner, down = rect.height() - 2 * corner;
  const Side sides[] = {
      {"top", rect.topLeft() + QPoint(corner, 0), {1, 0}, {0, 1}, across, true},
      {"bottom", rect.bottomLeft() + QPoint(corner, 0), {1, 0}, {0, -1}, across, false},
      {"left", rect.topLeft() + QPoint(0, corner), {0, 1}, {1, 0}, down, false},
      {"right", rect.topRight() + QPoint(0, corner), {0, 1}, {-1, 0}, down, false},
  };
  const char* const depths[] = {"outside", "edge", "inside"};
  for (const Side& side : sides) {
    for (int depth = -1; depth <= 1; ++depth) {
      if (depth == 1 && !frame.flat_inside) continue;
      std::set<QRgb> colours;
      for (int i = 0; i < side.length; ++i) {
        const QPoint at = side.start + side.along * i + side.inward * depth;
        const bool under_title = side.titled && at.x() >= title_left && at.x() <= title_right;
        if (!under_title && shot.rect().contains(at)) colours.insert(shot.pixel(at) & 0xffffff);
      }
      out << "line " << where << ' ' << side.name << ' ' << depths[depth + 1];
      for (const QRgb colour : colours) out << ' ' << QColor(colour).name();
      out << '\n';
    }
  }
}

int Probe(int argc, char** argv) {
  UseWholeDevicePixelRatio();
  QApplication app(argc, argv);
  SetClock([] { return TDate{2026, 3, 15}; });
  SetApplicationTitle();
  QtWidgetset widgetset;
  Application.SetWidgetset(&widgetset);
  widgetset.SetMessageBoxHook([](const QString& title, const QString& text) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
  });
  std::unique_ptr<TMainForm> form;
  Application.CreateForm(form);
  widgetset.Realize(*form);
  // The pointer starts in the middle of the screen, where the window opens: a control under it
  // would show its hover colours.
  QCursor::setPos(0, 0);
  widgetset.Show(*form);
  QWidget* window = widgetset.WidgetOf(*form);
  window->activateWindow();
  if (!QTest::qWaitForWindowExposed(window, 60000) || !QTest::qWaitForWindowActive(window, 60000)) {
    std::fprintf(stderr, "the window was not shown\n");
    return 1;
  }

  std::map<QWidget*, TControl*> controls;
  for (TComponent* component : form->Components()) {
    if (auto* control = dynamic_cast<TControl*>(component)) {
      if (QWidget* widget = widgetset.WidgetOf(*control)) controls[widget] = control;
    }
  }
  // The control that shows the focus mark: the one whose widget holds the focus widget.
  const auto focused = [&]() -> QString {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
      if (const auto it = controls.find(w); it != controls.end()) return ToQ(it->second->Name());
    }
    return QStringLiteral("none");
  };

  QTextStream out(stdout);
  const double ratio = window->devicePixelRatioF();
  out << "size " << std::lround(window->width() * ratio) << ' '
      << std::lround(window->height() * ratio) << '\n';
  for (TTabSheet* page : form->pcPages.Pages()) {
    form->pcPages.SetActivePage(page);
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    const QString page_name = ToQ(page->Name());
    out << "focus " << page_name << ' ' << focused() << '\n';
    for (const auto& [widget, control] : controls) {
      if (control->Sheet() != page || !widget->isVisibleTo(window)) continue;
      const std::optional<Frame> frame = FrameOf(*control, *widget);
      if (!frame) continue;
      ReportEdges(out, page_name + ' ' + ToQ(control->Name()), shot, *frame, *widget, *window,
                  widgetset.Scale());
    }
  }
  return 0;
}

// ---- the tests ----

QString vesk3_program;
QString desktop_entry;

// What a probe saw of the window.
struct Seen {
  std::pair<int, int> size;              // in device pixels
  std::string focus;                     // page by page, the control with the focus
  std::map<QString, QStringList> lines;  // page, control, side, depth: the colours
};

Seen Parse(const QByteArray& report) {
  Seen seen;
  for (const QByteArray& line : report.split('\n')) {
    const QStringList words = QString::fromUtf8(line).split(' ', Qt::SkipEmptyParts);
    if (words.size() == 3 && words[0] == "size") {
      seen.size = {words[1].toInt(), words[2].toInt()};
    } else if (words.size() == 3 && words[0] == "focus") {
      seen.focus += (words[1] + ':' + words[2] + ' ').toStdString();
    } else if (words.size() >= 5 && words[0] == "line") {
      seen.lines[words.mid(1, 4).join(' ')] = words.mid(5);
    }
  }
  return seen;
}

class WindowX11Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) {
      why_not_ = "no X server can be started: Xvfb is not installed (scripts/setup.sh installs it)";
      return;
    }
    server_ = new QProcess;
    // Ended with this program, however it ends.
    server_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The server takes the first free display number and writes it to its output once it
    // listens; -noreset keeps the resources between its clients.
    server_->start(
        xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset", "-nolisten", "tcp"});
    while (!server_->canReadLine() && server_->waitForReadyRead(60000)) {
    }
    if (!server_->canReadLine()) {
      const QString said = QString::fromLocal8Bit(server_->readAllStandardError()).trimmed();
      why_not_ = "no X server can be started: " + (said.isEmpty() ? server_->errorString() : said);
      TearDownTestSuite();
      return;
    }
    display_ = ':' + QString::fromLatin1(server_->readLine()).trimmed();
    runtime_ = new QTemporaryDir;
  }

  static void TearDownTestSuite() {
    if (server_) {
      server_->terminate();
      if (!server_->waitForFinished(10000)) server_->kill();
      server_->waitForFinished();
    }
    delete server_;
    server_ = nullptr;
    delete runtime_;
    runtime_ = nullptr;
  }

  void SetUp() override {
    if (display_.isEmpty()) GTEST_SKIP() << why_not_.toStdString();
  }

  // A client of the test's display on Qt's X11 platform, with no scale of Qt's own from the
  // machine the test runs on, and no session bus: a desktop's bus belongs to another display,
  // and libdbus, looking for one in vain, leaves a block that the leak checker reports.
  static QProcessEnvironment ClientEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI",
          "QT_QPA_PLATFORMTHEME", "WAYLAND_DISPLAY"}) {
      environment.remove(name);
    }
    environment.insert("DISPLAY", display_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (!environment.contains("XDG_RUNTIME_DIR"))
      environment.insert("XDG_RUNTIME_DIR", runtime_->path());
    return environment;
  }

  // The density that the desktop gives the programs started after it.
  static void SetDpi(int dpi) {
    QProcess xrdb;
    xrdb.setProcessEnvironment(ClientEnvironment());
    xrdb.start("xrdb", {"-nocpp", "-merge"});
    ASSERT_TRUE(xrdb.waitForStarted()) << "xrdb is not installed (scripts/setup.sh installs it)";
    xrdb.write(QString("Xft.dpi: %1\n").arg(dpi).toLatin1());
    xrdb.closeWriteChannel();
    ASSERT_TRUE(xrdb.waitForFinished());
    ASSERT_EQ(xrdb.exitCode(), 0) << xrdb.readAllStandardError().toStdString();
  }

  static Seen ProbeAt(int dpi) {
    SetDpi(dpi);
    if (HasFatalFailure()) return {};
    QProcess probe;
    probe.setProcessEnvironment(ClientEnvironment());
    probe.start(QCoreApplication::applicationFilePath(), {"--probe"});
    const bool ended = probe.waitForFinished(120000);
    const QByteArray errors = probe.readAllStandardError();
    if (!ended || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
      ADD_FAILURE() << "the probe at " << dpi << " dpi failed: " << errors.toStdString();
      probe.kill();
      probe.waitForFinished();
      return {};
    }
    return Parse(probe.readAllStandardOutput());
  }

  static inline QProcess* server_ = nullptr;
  static inline QTemporaryDir* runtime_ = nullptr;
  static inline QString display_;
  static inline QString why_not_;
};

TEST_F(WindowX11Test, EdgesHoldOnlyTheColoursTheyHaveAt96Dpi) {
  const Seen base = ProbeAt(96);
  EXPECT_EQ(base.size, std::make_pair(545, 305));
  ASSERT_FALSE(base.lines.empty());

  struct Case {
    int dpi;
    std::pair<int, int> size;  // the layout's own at 120 dpi
  };
  for (const Case& c : {Case{120, {681, 381}}, Case{144, {817, 457}}}) {
    SCOPED_TRACE(c.dpi);
    const Seen seen = ProbeAt(c.dpi);
    EXPECT_EQ(seen.size, c.size);
    // Like with like: the focus mark on the same control of every page.
    EXPECT_EQ(seen.focus, base.focus);
    QStringList blended;
    for (const auto& [line, colours] : base.lines) {
      const auto it = seen.lines.find(line);
      if (it == seen.lines.end()) {
        blended << line + ": not drawn";
        continue;
      }
      QStringList foreign;
      for (const QString& colour : it->second) {
        if (!colours.contains(colour)) foreign << colour;
      }
      if (!foreign.isEmpty())
        blended << line + ": " + foreign.join(' ') + " besides " + colours.join(' ');
    }
    EXPECT_TRUE(blended.isEmpty()) << blended.size() << " of " << base.lines.size() << " lines:\n"
                                   << blended.join('\n').toStdString();
  }
}

// The first top-level window that the program maps, or none when it ends first. The deadline
// only ends the wait for a program that never shows a window.
xcb_window_t MappedWindow(xcb_connection_t* connection, QProcess& program) {
  const QDeadlineTimer deadline(120000);
  while (!deadline.hasExpired() && !xcb_connection_has_error(connection)) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      std::free(event);
      if (mapped) return window;
    }
    QCoreApplication::processEvents();
    if (program.state() == QProcess::NotRunning) break;
    pollfd ready{xcb_get_file_descriptor(connection), POLLIN, 0};
    ::poll(&ready, 1, 100);
  }
  return XCB_NONE;
}

QByteArray Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  const auto cookie =
      xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (!reply) return {};
  return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                    xcb_get_property_value_length(reply.get()));
}

std::string StartupWMClass(const QString& entry) {
  QFile file(entry);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  const QByteArray key = "StartupWMClass=";
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.startsWith(key)) return line.mid(key.size()).trimmed().toStdString();
  }
  return {};
}

TEST_F(WindowX11Test, WindowClassIsPlainAsciiAsTheDesktopEntryNamesIt) {
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
      xcb_connect(display_.toLatin1().constData(), nullptr), &xcb_disconnect);
  ASSERT_EQ(xcb_connection_has_error(connection.get()), 0);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  ASSERT_EQ(
      xcb_request_check(connection.get(), xcb_change_window_attributes_checked(
                                              connection.get(), root, XCB_CW_EVENT_MASK, &events)),
      nullptr);

  QProcess program;
  program.setProcessEnvironment(ClientEnvironment());
  program.start(vesk3_program, {});
  ASSERT_TRUE(program.waitForStarted()) << vesk3_program.toStdString();
  const xcb_window_t window = MappedWindow(connection.get(), program);
  const QByteArray wm_class =
      window == XCB_NONE ? QByteArray() : Property(connection.get(), window, XCB_ATOM_WM_CLASS);
  program.terminate();
  if (!program.waitForFinished(10000)) program.kill();
  program.waitForFinished();
  ASSERT_NE(window, XCB_NONE) << "no window: " << program.readAllStandardError().toStdString();

  // The instance and the class, each ended by a zero byte.
  EXPECT_TRUE(std::all_of(wm_class.begin(), wm_class.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80;
  })) << wm_class.toHex().toStdString();
  const QList<QByteArray> names = wm_class.split('\0');
  ASSERT_EQ(names.size(), 3) << wm_class.toHex().toStdString();
  EXPECT_EQ(names[0].toStdString(), "vesk3");
  EXPECT_EQ(names[1].toStdString(), "Vesk3");
  EXPECT_EQ(names[1].toStdString(), StartupWMClass(desktop_entry));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--probe") return Probe(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <vesk3> <desktop entry>\n", argv[0]);
    return 2;
  }
  vesk3_program = QString::fromLocal8Bit(argv[1]);
  desktop_entry = QString::fromLocal8Bit(argv[2]);
  return RUN_ALL_TESTS();
}
