/*
 * Builds and runs the widget side of one form. The constructor checks the control tree against a
 * table from exact control type to peer maker, builds the peers depth first, attaches them to the
 * model and only then sets built_ and arranges the tab order. Pages other than the active one get
 * only their sheet's peer and wait in deferred_ until RealizeSheet makes the rest by the same
 * steps. peers_ owns the peers, by_control_ finds them by control, and window_ owns the form's
 * widget and with it the widgets below.
 */
#include "platform/qt/form_view.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace {

// The table is filled on the first call and then shared. Its key is the dynamic type itself, so a
// class derived from an entered one still needs an entry of its own.
const PeerTable& Peers() {
  static const PeerTable table = [] {
    PeerTable entered;
    EnterEditPeers(entered);
    EnterListPeers(entered);
    EnterButtonPeers(entered);
    EnterTextPeers(entered);
    EnterContainerPeers(entered);
    return entered;
  }();
  return table;
}

// Every control below the form, on the pages made later too, has a peer of its exact kind.
void CheckKinds(const TControl& parent) {
  // The form itself is not looked up here, since Build hands it to MakeFormPeer and not to the
  // table.
  for (const TControl* child : parent.Children()) {
    if (!Peers().contains(typeid(*child))) {
      throw std::logic_error("no peer shows the control " + child->Name() + " of the kind " +
                             typeid(*child).name());
    }
    CheckKinds(*child);
  }
}

}  // namespace

FormView::FormView(const QtLook& look, TForm& form) : look_(look), form_(&form) {
  // Comes before Build, which looks kinds up with at() and would fail with part of the tree made
  // and without the name of the control.
  CheckKinds(form);
  Build(form, nullptr);
  window_.reset(peers_.front()->Widget());
  // Attaching replays each control's state; the page control finds its sheets made already.
  AttachFrom(0);
  built_ = true;
  ArrangeTabOrder();
}

void FormView::AttachFrom(std::size_t first_peer) {
  for (std::size_t i = first_peer; i < peers_.size(); ++i) {
    peers_[i]->Control()->AttachPeer(peers_[i].get());
  }
}

ControlPeer* FormView::RealizedPeerOf(const TControl& control) {
  if (ControlPeer* peer = PeerOf(control)) return peer;
  for (TControl* c = const_cast<TControl*>(&control); c; c = c->Parent()) {
    if (auto* sheet = dynamic_cast<TTabSheet*>(c)) {
      RealizeSheet(*sheet);
      break;
    }
  }
  return PeerOf(control);
}

void FormView::RealizeSheet(const TTabSheet& sheet) {
  const auto it = std::find(deferred_.begin(), deferred_.end(), &sheet);
  if (it == deferred_.end()) return;
  // Taken off the list first, so that a second call for the same sheet during the building below
  // returns at once.
  deferred_.erase(it);
  ControlPeer* sheet_peer = PeerOf(sheet);
  const std::size_t first = peers_.size();
  for (TControl* child : sheet.Children()) Build(*child, sheet_peer);
  Stack(sheet);
  AttachFrom(first);
  ArrangeTabOrder();
  // Widgets made under a page already polished miss the inner parts of the application's style
  // sheet (the memos' scroll bars) until they are polished again.
  for (QScrollBar* bar : sheet_peer->Widget()->findChildren<QScrollBar*>()) {
    bar->style()->unpolish(bar);
    bar->style()->polish(bar);
  }
}

FormView::~FormView() {
  // Detached first, so that events sent while the window is torn down no longer reach the model
  // through control_.
  for (const auto& peer : peers_) peer->Detach();
  window_.reset();
  peers_.clear();
}

ControlPeer* FormView::PeerOf(const TControl& control) const {
  const auto it = by_control_.find(&control);
  return it == by_control_.end() ? nullptr : it->second;
}

void FormView::Build(TControl& control, ControlPeer* parent) {
  auto made = parent ? Peers().at(typeid(control))(*this, control, parent->ChildArea())
                     : MakeFormPeer(*this, static_cast<TForm&>(control));
  ControlPeer& peer = *made;
  // The reference is to the peer itself, not to the vector's element, so it stays good while the
  // recursion below makes peers_ grow.
  by_control_[&control] = &peer;
  peers_.push_back(std::move(made));
  if (parent) parent->Adopt(peer);
  if (auto* sheet = dynamic_cast<TTabSheet*>(&control)) {
    const TPageControl* pages = sheet->PageControl();
    if (!built_ && pages && pages->ActivePage() != sheet) {
      deferred_.push_back(sheet);
      return;
    }
  }
  for (TControl* child : control.Children()) Build(*child, &peer);
  Stack(control);
}

void FormView::Stack(const TControl& control) {
  // Pictures lie behind everything, then labels, then the windowed controls, each group in
  // the order of the form description.
  if (!PeerOf(control)->StacksChildren()) return;
  const auto& children = control.Children();
  for (TControl* child : children) {
    ControlPeer* peer = PeerOf(*child);
    if (peer->StackLayer() == ControlPeer::Layer::Windowed) peer->Widget()->raise();
  }
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // Lowered from last to first: of pictures A and B, B goes to the bottom and then A below it,
    // which leaves A under B.
    ControlPeer* peer = PeerOf(**it);
    if (peer->StackLayer() == ControlPeer::Layer::Picture) peer->Widget()->lower();
  }
}

void FormView::CollectFocusChain(const TControl& parent, std::vector<QWidget*>& chain) const {
  for (const TControl* child : parent.ChildrenInTabOrder()) {
    const ControlPeer* peer = PeerOf(*child);
    if (peer && peer->FocusWidget()) chain.push_back(peer->FocusWidget());
    CollectFocusChain(*child, chain);
  }
}

void FormView::ArrangeTabOrder() {
  // Calls made while the form is still being built do nothing; the constructor arranges the order
  // once at the end.
  if (!built_ || !form_) return;
  std::vector<QWidget*> chain;
  CollectFocusChain(*form_, chain);
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void FormView::FocusOn(const TControl& control) {
  ControlPeer* peer = RealizedPeerOf(control);
  if (QWidget* widget = peer ? peer->FocusWidget() : nullptr) widget->setFocus(Qt::TabFocusReason);
}

void FormView::FollowFocus() {
  if (!form_) return;
  for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
    for (const auto& peer : peers_) {
      // The climb starts at the focused widget, so the innermost control wins, and an inner part
      // of a composite leads up to the peer that holds it.
      if (peer->Control() && (peer->FocusWidget() == widget || peer->Widget() == widget)) {
        form_->SetFocusedControl(peer->Control());
        return;
      }
    }
  }
}

void FormView::FormDestroyed() {
  form_ = nullptr;
  if (window_) window_->hide();
}
