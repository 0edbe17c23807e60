#pragma once

class QPlainTextEdit;

// Shows the cells of edit's grid rows on the colours of their kinds and explains the cell
// under the mouse; display only, the text and every command stay as they are.
void showCellKinds(QPlainTextEdit* edit);
