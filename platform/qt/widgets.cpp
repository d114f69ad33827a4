/*
 * Builds a line edit with two stacked spin buttons, and a widget that paints an SVG picture into a
 * target rectangle. Load keeps both a parsed renderer and the raw text, because crisp pictures are
 * rewritten from that text during painting. Load and SetTarget only schedule a repaint; paintEvent
 * does the drawing.
 */
#include "platform/qt/widgets.h"

#include <QFile>
#include <QPainter>

#include "platform/qt/crisp_edges.h"

namespace {

QToolButton* MakeSpinButton(QWidget* parent, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  // Clicking a spin button gives the focus to the field, not to the button.
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  button->setAutoRepeatDelay(400);
  button->setAutoRepeatInterval(100);
  return button;
}

}  // namespace

SpinField::SpinField(QWidget* parent)
    : QWidget(parent),
      edit_(new QLineEdit(this)),
      up_(MakeSpinButton(this, Qt::UpArrow)),
      down_(MakeSpinButton(this, Qt::DownArrow)) {
  setFocusProxy(edit_);
}

void SpinField::resizeEvent(QResizeEvent*) {
  edit_->setGeometry(rect());
  // The buttons sit inside the field's frame, one above the other.
  constexpr int kInset = 2;
  // At least 2 pixels remain, so each button gets one. A height of 21 gives inner 17 and width 14,
  // split into 8 above and 9 below.
  const int inner = std::max(2, height() - 2 * kInset);
  const int button_width = std::clamp(height() * 2 / 3, 10, 17);
  const int x = width() - kInset - button_width;
  const int upper = inner / 2;
  up_->setGeometry(x, kInset, button_width, upper);
  down_->setGeometry(x, kInset + upper, button_width, inner - upper);
  // Keeps typed text from running under the buttons.
  edit_->setTextMargins(0, 0, button_width + 1, 0);
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {}

bool PictureWidget::Load(const QString& resource) {
  svg_.clear();
  if (QFile file(resource); !resource.isEmpty() && file.open(QIODevice::ReadOnly)) {
    svg_ = file.readAll();
  }
  loaded_ = !svg_.isEmpty() && renderer_.load(svg_);
  crisp_ = loaded_ && svg_.contains("crispEdges");
  // Dropping the snapped copy makes the next crisp paint rebuild it from the new text.
  snapped_for_ = QTransform();
  snapped_.load(QByteArray());
  update();
  return loaded_;
}

void PictureWidget::SetTarget(const QRect& target) {
  target_ = target;
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  if (!loaded_ || target_.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!crisp_) {
    renderer_.render(&painter, QRectF(target_));
    return;
  }
  const QRectF box = renderer_.viewBoxF();
  const double sx = target_.width() / box.width(), sy = target_.height() / box.height();
  // Maps view box units to widget pixels: with box x 0, scale 2 and target x 4, picture x 3 lands
  // on 10.
  const QTransform to_target(sx, 0, 0, sy, target_.x() - box.x() * sx, target_.y() - box.y() * sy);
  const QTransform to_device = to_target * painter.deviceTransform();
  // Snapping and parsing again happen only when the device mapping changes.
  if (!snapped_.isValid() || to_device != snapped_for_) {
    snapped_.load(SnapCrispEdges(svg_, to_device));
    snapped_for_ = to_device;
  }
  snapped_.render(&painter, QRectF(target_));
}
