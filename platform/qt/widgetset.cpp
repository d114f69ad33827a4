/*
 * Shows model forms as Qt windows: the constructor sets the application's look and hands the model
 * its text measurer, beep and decimal separator, Realize builds a FormView per form, and Show
 * places and shows that view's window. views_ is the shared state that the lookups search. Show
 * does nothing for a form that has not been realised, and the destructor takes the measurer and
 * the beep back out of the model.
 */
#include "platform/qt/widgetset.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>

#include "platform/qt/look.h"
#include "platform/qt/peers.h"

namespace {

// The skin is drawn for the layout's own pixels; its lengths scale with the layout, so that
// the tabs and paddings keep their proportions (a hairline stays one pixel).
QString ScaledStyleSheet(const QString& sheet, double scale) {
  if (scale == 1.0) return sheet;
  static const QRegularExpression length(QStringLiteral("(\\d+)px"));
  QString scaled;
  qsizetype from = 0;
  for (auto it = length.globalMatch(sheet); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const int pixels = match.captured(1).toInt();
    // At scale 1.5, 4px becomes 6px and 13px becomes lround(19.5) = 20px. A length that would
    // round to 0 is held at 1, but a written 0px stays 0.
    const int now = pixels == 0 ? 0 : std::max(1, static_cast<int>(std::lround(pixels * scale)));
    scaled += sheet.mid(from, match.capturedStart() - from) + QString::number(now) + "px";
    from = match.capturedEnd();
  }
  return scaled + sheet.mid(from);
}

// The window manager puts its frame round a window only once the window is shown; from then on
// the frame is known, and the window is centred again with it, once.
class CentreWithFrame : public QObject {
 public:
  explicit CentreWithFrame(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Move && event->type() != QEvent::Resize) return false;
    auto* window = static_cast<QWidget*>(watched);
    const QSize outer = window->frameGeometry().size();
    // Equal sizes mean that no frame is known yet, so the filter stays for a later event.
    if (outer == window->size()) return false;
    if (const QScreen* screen = window->screen()) {
      window->move(CentredOn(screen->availableGeometry(), outer));
    }
    deleteLater();
    return false;
  }
};

}  // namespace

QPoint CentredOn(const QRect& desktop, const QSize& outer) {
  // Division truncates towards zero: 1239 pixels of room put the window 619 in, and -567 pixels
  // put it 283 out.
  return desktop.topLeft() +
         QPoint((desktop.width() - outer.width()) / 2, (desktop.height() - outer.height()) / 2);
}

QtWidgetset::QtWidgetset(double scale) {
  look_ = std::make_unique<QtLook>(scale);
  if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
  QFile skin(":/assets/skin.qss");
  if (skin.open(QIODevice::ReadOnly | QIODevice::Text)) {
    qApp->setStyleSheet(ScaledStyleSheet(QString::fromUtf8(skin.readAll()), look_->Scale()));
  }
  // The lambda keeps a bare pointer to look_, so the destructor has to clear the measurer.
  SetTextMeasurer([look = look_.get()](const AnsiString& text, const TFont& font) {
    return look->Measure(text, font);
  });
  SetBeepHandler([] { QApplication::beep(); });
  const AnsiString point = FromQ(QLocale().decimalPoint());
  // A separator longer than one byte does not fit and leaves the model's setting as it was.
  if (point.size() == 1) SetDecimalSeparator(point[0]);
}

QtWidgetset::~QtWidgetset() {
  views_.clear();
  SetTextMeasurer({});
  SetBeepHandler({});
  // Another widgetset registered since then stays registered.
  if (Application.Widgetset() == this) Application.SetWidgetset(nullptr);
}

double QtWidgetset::Scale() const {
  return look_->Scale();
}

FormView* QtWidgetset::ViewOf(const TForm& form) const {
  for (const auto& view : views_) {
    if (view->Form() == &form) return view.get();
  }
  return nullptr;
}

void QtWidgetset::Realize(TForm& form) {
  // The windows of forms that are gone are dropped here, outside any of their own events.
  std::erase_if(views_, [](const auto& view) { return view->Form() == nullptr; });
  if (ViewOf(form)) return;
  views_.push_back(std::make_unique<FormView>(*look_, form));
}

void QtWidgetset::Show(TForm& form) {
  FormView* view = ViewOf(form);
  if (!view) return;
  QWidget* window = view->Window();
  if (form.Position() == TPosition::DesktopCenter) {
    if (const QScreen* screen = window->screen()) {
      window->move(CentredOn(screen->availableGeometry(), window->frameGeometry().size()));
      // A window not yet visible may still lack its frame, so a filter, owned by the window,
      // centres it again.
      if (!window->isVisible()) new CentreWithFrame(window);
    }
  } else {
    window->move(look_->Px(form.Left()), look_->Px(form.Top()));
  }
  window->show();
}

int QtWidgetset::Run(TForm& main_form) {
  Show(main_form);
  return QApplication::exec();
}

void QtWidgetset::ShowMessageBox(const AnsiString& title, const AnsiString& text) {
  if (message_box_hook_) {
    message_box_hook_(ToQ(title), ToQ(text));
    return;
  }
  QMessageBox box(QMessageBox::Critical, ToQ(title), ToQ(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

QWidget* QtWidgetset::WidgetOf(const TControl& control) const {
  for (const auto& view : views_) {
    // A form that is gone leaves its view here until the next Realize.
    if (!view->Form()) continue;
    if (const ControlPeer* peer = view->RealizedPeerOf(control)) return peer->Widget();
  }
  return nullptr;
}
