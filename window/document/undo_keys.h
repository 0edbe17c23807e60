#pragma once

class QPlainTextEdit;
class QWidget;

// Has the undo keys typed in box (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y to redo) undo and redo
// memo's document, the one undo stack, as they do in memo itself, instead of box's own
// undo of what was typed into it. Every other key stays box's.
void sendUndoKeysTo(QPlainTextEdit& memo, QWidget& box);
