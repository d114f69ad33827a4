#include "platform/qt/widgets.h"

#include <QPainter>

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
  const int inner = std::max(2, height() - 2 * kInset);
  const int button_width = std::clamp(height() * 2 / 3, 10, 17);
  const int x = width() - kInset - button_width;
  const int upper = inner / 2;
  up_->setGeometry(x, kInset, button_width, upper);
  down_->setGeometry(x, kInset + upper, button_width, inner - upper);
  edit_->setTextMargins(0, 0, button_width + 1, 0);
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {}

bool PictureWidget::Load(const QString& resource) {
  loaded_ = !resource.isEmpty() && renderer_.load(resource);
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
  renderer_.render(&painter, QRectF(target_));
}
