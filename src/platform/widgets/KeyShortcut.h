#pragma once
class QShortcut;
class QWidget;

namespace lumivane {

// A shortcut on `parent` for keys written as a key sequence's portable text
// ("Ctrl+Shift+C"), as the program's key tables state them.
QShortcut* keyShortcut(const char* keys, QWidget* parent);

}  // namespace lumivane
