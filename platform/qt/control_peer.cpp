/*
 * Keeps a widget and its control in step in both directions. Changes of the model come in through
 * Update, which blocks the widgets' signals and hands the property to the derived peer's Apply.
 * Focus and keys come in through eventFilter, which Watch installs, and go on to the form, the
 * page control or the derived peer's own hooks. Both paths stop once control_ is null, after the
 * control is destroyed or the peer detaches from it.
 */
#include "platform/qt/control_peer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QVariant>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/qt/form_view.h"

namespace {

// The page control that Ctrl+Tab turns: the one the control stands in, or the form's first.
TPageControl* FindPageControl(TControl& control) {
  // Starts at the control itself, so a page control that has the focus turns its own pages.
  for (TControl* c = &control; c; c = c->Parent()) {
    if (auto* pages = dynamic_cast<TPageControl*>(c)) return pages;
  }
  // Breadth first from the form, so the page control nearest to it wins; a control without a form
  // queues a null, which is skipped.
  std::vector<TControl*> pending{control.Form()};
  while (!pending.empty()) {
    TControl* c = pending.front();
    pending.erase(pending.begin());
    if (!c) continue;
    if (auto* pages = dynamic_cast<TPageControl*>(c)) return pages;
    pending.insert(pending.end(), c->Children().begin(), c->Children().end());
  }
  return nullptr;
}

}  // namespace

void EnterPeerMaker(PeerTable& table, const std::type_info& kind, PeerMaker maker) {
  if (!table.emplace(kind, maker).second) {
    throw std::logic_error(std::string("two peers for one control kind: ") + kind.name());
  }
}

ControlPeer::ControlPeer(FormView& view, TControl& control, QWidget* widget)
    : view_(view), look_(view.Look()), control_(&control), widget_(widget) {
  widget_->setObjectName(ToQ(control.Name()));
  // The outer widget takes the first blocking slot. No keys yet: a derived peer asks for them with
  // a Watch of its own.
  Watch(widget_, false);
}

ControlPeer::~ControlPeer() {
  Detach();
}

void ControlPeer::Adopt(ControlPeer&) {}

void ControlPeer::Update(TProperty what) {
  if (!control_) return;
  // What the model pushes is not echoed back to it.
  const QSignalBlocker outer(blocked_[0]);
  // Null in a peer with one blocked widget, which QSignalBlocker accepts.
  const QSignalBlocker inner(blocked_[1]);
  Apply(what);
  if (Touches(what, TProperty::TabOrder) || Touches(what, TProperty::TabStop)) ApplyFocusPolicy();
  // Compared directly, not with Touches: an update of All sets the focus policy but does not
  // rearrange the view's tab order.
  if (what == TProperty::TabOrder) view_.ArrangeTabOrder();
}

void ControlPeer::ControlDestroyed() {
  control_ = nullptr;
}

void ControlPeer::Detach() {
  // control_ is cleared before the call, so whatever AttachPeer sets off finds no control here,
  // and a second Detach does nothing.
  if (TControl* control = std::exchange(control_, nullptr)) control->AttachPeer(nullptr);
}

void ControlPeer::Paint(QWidget& widget, QPalette::ColorRole text_role, TColor text,
                        QPalette::ColorRole back_role, TColor back) {
  QPalette palette = widget.palette();
  palette.setColor(text_role, QtLook::Color(text));
  if (back_role != QPalette::NoRole) palette.setColor(back_role, QtLook::Color(back));
  widget.setPalette(palette);
}

Qt::Alignment ControlPeer::HorizontalAlignment(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::Center:
      return Qt::AlignHCenter;
    case TAlignment::RightJustify:
      return Qt::AlignRight;
    case TAlignment::LeftJustify:
      break;
  }
  return Qt::AlignLeft;
}

void ControlPeer::SetStyleProperty(QWidget& widget, const char* name, const QVariant& value) {
  if (widget.property(name) == value) return;
  widget.setProperty(name, value);
  // A widget not yet polished reads the new value at its first polish.
  if (widget.testAttribute(Qt::WA_WState_Polished)) {
    widget.style()->unpolish(&widget);
    widget.style()->polish(&widget);
    widget.update();
  }
}

void ControlPeer::ApplyBounds() {
  widget_->setGeometry(
      look_.Rect(control_->Left(), control_->Top(), control_->Width(), control_->Height()));
}

void ControlPeer::ApplyVisible() {
  widget_->setVisible(control_->Visible());
}

void ControlPeer::ApplyFocusPolicy() {
  // Out of the Tab key's round, a control still takes the focus by a click.
  if (QWidget* focus = FocusWidget()) {
    focus->setFocusPolicy(control_->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void ControlPeer::Watch(QWidget* widget, bool keys, bool block) {
  if (std::find(watched_.begin(), watched_.end(), widget) == watched_.end()) {
    watched_.emplace_back(widget);
    widget->installEventFilter(this);
  }
  if (block && std::find(blocked_.begin(), blocked_.end(), widget) == blocked_.end()) {
    const auto free = std::find(blocked_.begin(), blocked_.end(), nullptr);
    if (free == blocked_.end()) throw std::logic_error("a peer blocks two widgets at most");
    *free = widget;
  }
  // Also reached for a widget already watched, so a later call can add the keys to it.
  if (keys) key_widgets_.push_back(widget);
}

bool ControlPeer::KeyPress(QKeyEvent*) {
  return false;
}
bool ControlPeer::KeyRelease(QKeyEvent*) {
  return false;
}

bool ControlPeer::eventFilter(QObject* watched, QEvent* event) {
  if (!control_) return false;
  const bool keys =
      std::find(key_widgets_.begin(), key_widgets_.end(), watched) != key_widgets_.end();
  switch (event->type()) {
    case QEvent::FocusIn:
      if (TForm* form = control_->Form()) form->SetFocusedControl(control_);
      break;
    case QEvent::FocusOut:
      FocusOut();
      break;
    case QEvent::KeyPress:
      if (keys) return RoutedKey(watched, static_cast<QKeyEvent*>(event));
      break;
    case QEvent::KeyRelease:
      if (keys) return KeyRelease(static_cast<QKeyEvent*>(event));
      break;
    default:
      break;
  }
  // Focus events are only noted here; the widget still handles them itself.
  return false;
}

bool ControlPeer::RoutedKey(QObject* watched, QKeyEvent* event) {
  // The window hears only the keys meant for itself, not those its children let pass.
  if (watched == widget_ && widget_->isWindow()) {
    const QWidget* focus = QApplication::focusWidget();
    // Otherwise an Enter that the form declined from a field would climb to the window and be
    // offered to the form twice.
    if (focus && focus != widget_) return false;
  }
  TForm* form = control_->Form();
  if (!form) return false;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const bool shift = modifiers & Qt::ShiftModifier;
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool alt = modifiers & Qt::AltModifier;
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    return form->UserPressedEnter(control_, shift, ctrl, alt);
  }
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    // Qt reports Shift+Tab as Backtab; either sign means backward, so Ctrl+Shift+Tab turns the
    // pages back.
    const bool forward = !shift && key != Qt::Key_Backtab;
    if (alt) return false;
    if (ctrl) {
      TPageControl* pages = FindPageControl(*control_);
      if (!pages) return false;
      pages->UserSelectNextPage(forward);
      view_.FollowFocus();
      return true;
    }
    // Round every tab stop of the window, the tab strip among them, on every page alike.
    if (TControl* next = form->UserTab(control_, forward)) view_.FocusOn(*next);
    // Consumed even when there is no next stop, or Qt's own focus chain would move the focus.
    return true;
  }
  return KeyPress(event);
}
