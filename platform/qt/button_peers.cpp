// Push buttons.

#include <QPushButton>

#include "platform/qt/control_peer.h"

namespace {

class ButtonPeer : public ControlPeer {
 public:
  ButtonPeer(FormView& view, TButton& button, QWidget* parent)
      : ControlPeer(view, button, new QPushButton(parent)),
        button_(static_cast<QPushButton*>(widget_)) {
    button_->setAutoDefault(false);
    Watch(button_, true);
    connect(button_, &QPushButton::clicked, this, [this] {
      auto* button = static_cast<TButton*>(control_);
      if (TForm* form = button ? button->Form() : nullptr) form->UserClick(*button);
    });
  }

  QWidget* FocusWidget() const override { return button_; }

 protected:
  void Apply(TProperty what) override {
    const auto& button = static_cast<TButton&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (Touches(what, TProperty::Font)) {
      button_->setFont(look_.Font(button.Font()));
      Paint(*button_, QPalette::ButtonText, button.Font().Color);
    }
    if (Touches(what, TProperty::Caption)) button_->setText(ToQ(button.Caption()));
    // Drawn as the default; what Enter does is the model's rule.
    if (what == TProperty::All) button_->setDefault(button.Default());
    if (Touches(what, TProperty::TabOrder)) ApplyFocusPolicy();
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  QPushButton* button_;
};

}  // namespace

void EnterButtonPeers(PeerTable& table) {
  EnterPeer<TButton, ButtonPeer>(table);
}
