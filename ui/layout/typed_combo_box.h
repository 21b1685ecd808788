// Editable drop-downs whose selection follows what the user types.
#pragma once

class QComboBox;

namespace myrtavo::ui {

// An editable drop-down that neither completes nor inserts what the user types.
void PrepareTypedComboBox(QComboBox* comboBox);
// After the user edited the text: selects the item whose text is exactly the typed text, or no
// item (index -1) while keeping the typed text and the cursor where they are.
void SelectTypedItem(QComboBox* comboBox);

}  // namespace myrtavo::ui
