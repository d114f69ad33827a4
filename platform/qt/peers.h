#pragma once
// The peers: one object per model control that shows it as a widget, keeps the widget in step
// with the model and turns what the user does into the control's User... calls. Each family of
// control kinds has a file of its own (edit_peers.cpp, list_peers.cpp, button_peers.cpp,
// text_peers.cpp, container_peers.cpp); the form view builds them and holds them together.

#include "platform/qt/control_peer.h"
#include "platform/qt/form_view.h"
