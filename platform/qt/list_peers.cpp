// The lists the user picks from: combo boxes.

#include <QComboBox>
#include <QStyledItemDelegate>

#include "platform/qt/control_peer.h"

namespace {

class ComboBoxPeer : public ControlPeer {
 public:
  ComboBoxPeer(FormView& view, TComboBox& combo, QWidget* parent)
      : ControlPeer(view, combo, new QComboBox(parent)), combo_(static_cast<QComboBox*>(widget_)) {
    combo_->setEditable(false);  // restricted to its items
    // A drop-down of eight rows that scrolls, as the platform's lists drop down.
    combo_->setMaxVisibleItems(8);
    // The rows of the list take the style sheet's look.
    combo_->setItemDelegate(new QStyledItemDelegate(combo_));
    Watch(combo_, true);
    // activated comes from the user only; currentIndexChanged would echo the program's setting.
    connect(combo_, &QComboBox::activated, this, [this](int index) {
      if (auto* combo = static_cast<TComboBox*>(control_)) combo->UserPicked(index);
    });
  }

  QWidget* FocusWidget() const override { return combo_; }

 protected:
  void Apply(TProperty what) override {
    const auto& combo = static_cast<TComboBox&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (Touches(what, TProperty::Font)) combo_->setFont(look_.Font(combo.Font()));
    if (Touches(what, TProperty::Font) || Touches(what, TProperty::Color)) {
      QPalette palette = combo_->palette();
      palette.setColor(QPalette::Text, QtLook::Color(combo.Font().Color));
      // The face and the list keep the look's own colour unless the box has one of its own.
      if (!combo.ParentColor()) {
        palette.setColor(QPalette::Button, QtLook::Color(combo.Color()));
        palette.setColor(QPalette::Base, QtLook::Color(combo.Color()));
      }
      combo_->setPalette(palette);
    }
    if (Touches(what, TProperty::Items)) {
      combo_->clear();
      for (const AnsiString& item : combo.Items()) combo_->addItem(ToQ(item));
    }
    if (Touches(what, TProperty::Items) || Touches(what, TProperty::ItemIndex)) {
      combo_->setCurrentIndex(combo.ItemIndex());
    }
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  QComboBox* combo_;
};

}  // namespace

void EnterListPeers(PeerTable& table) {
  EnterPeer<TComboBox, ComboBoxPeer>(table);
}
