#pragma once

#include <QString>

class QLabel;

// Shows text whole in the label's width, in a smaller font than its window's where that one
// is too wide for it; the tooltip holds the text as well.
void showWhole(QLabel& label, const QString& text);
