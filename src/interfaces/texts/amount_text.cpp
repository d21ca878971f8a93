/*
 * Reads an item's count from the slot and writes it with at least two digits, alone or as a label.
 */
#include "interfaces/texts/amount_text.hpp"

#include "utils.hpp"

std::string ownedDigits(LevelItems::ItemId item) {
    const std::string digits = std::to_string(Utils.Slot.playerInventory[item]);
    // 0 gives "00", 7 gives "07" and 123 stays "123".
    return digits.size() < 2 ? "0" + digits : digits;
}

AmountText::AmountText(LevelItems::ItemId item) : GameText("", TYPE_SMALL_WHITE), item(item) {
    updateAmountText();
}

// Call this after the inventory changes, as the label keeps its old text until then.
void AmountText::updateAmountText() {
    updateText("x" + ownedDigits(item));
}
