#pragma once

class FieldSettings;
struct RecoveryText;

// Whether the page a recovery file belongs to holds its text already, so that offering it
// back would bring nothing back: the page, read now and decoded as the editor opens it, is
// the kept text, or is what a save of the kept text would write (its grid joined at the sizes
// its poleLen and poleVs give, where field's ranges take them). A text of no page, or of a
// page that cannot be read, is not held.
[[nodiscard]] bool pageHoldsText(const RecoveryText& recovery, const FieldSettings& field);
