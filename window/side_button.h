#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A button of the window's side column: named, a pointing hand over it, read out by its caption
// (on one line where the caption takes two), and never the default button that Return would
// press in the text area.
[[nodiscard]] QPushButton* createSideButton(QWidget* parent, const QString& name,
                                            const QString& caption);

// The same in one of the side column's bars, as tall as its row of the bar.
[[nodiscard]] QPushButton* createBarButton(QWidget* parent, const QString& name,
                                           const QString& caption);
