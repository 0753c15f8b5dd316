#pragma once
// The keys the desktop gives a window's menu bar. F10, wherever the focus is in the window,
// opens the bar from the keyboard with its first menu dropped down; the arrows then move
// through the menus and their items, and Esc in a menu of the bar (or F10 again) leaves the
// bar, the focus going back where it was. The key belongs to the window: a dialog over it,
// which has no menu bar, gets nothing from it.
class QMainWindow;

namespace HPlatform {

// Installs F10 and the leaving keys on the window's menu bar as it stands (its menus made).
void InstallMenuBarKeys(QMainWindow* pWindow);

}  // namespace HPlatform
