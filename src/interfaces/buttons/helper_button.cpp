/*
 * Builds one slot of the helper chooser: the choice of none at index 0, an owned helper with its
 * count, or a locked picture. `setDown` also swaps the picture of slot 0; in other slots
 * `noHelperIcon` is null and the base class does all the work.
 */
#include "interfaces/buttons/helper_button.hpp"

#include "display/image.hpp"
#include "interfaces/buttons/button_faces.hpp"
#include "interfaces/helper_goods.hpp"
#include "interfaces/texts/amount_text.hpp"

namespace {

constexpr double PictureY = 0.5;
/// From the picture's middle to the middle of the count's top.
constexpr Point AmountOffset{17, 10};

constexpr Picture NoHelper = "helper0UnlockedAnim_a"_hud;
constexpr Picture NoHelperPressed = "helper0UnlockedAnim_b"_hud;

}  // namespace

HelperButton::HelperButton(int index, int width, int height) : SlotButton(width, height, ButtonLip) {
    const HelperGood* helper = findHelperGood(index);
    if (index == 0) {
        noHelperIcon = &addPicture(NoHelper, PictureY);
    } else if (helper && LevelItems::HasItem(helper->item)) {
        const Image& icon = addPicture(helper->picture, PictureY);
        auto& amountText = pictures.emplace<AmountText>(helper->item);
        // Half the text's width is taken off to centre it: with the icon at x 50, a text 20 wide
        // starts at 57.
        amountText.setPosition(icon.position() + AmountOffset - Point(amountText.WIDTH / 2, 0));
    } else {
        addPicture(helper ? helper->lockedPicture : "helperUnkown"_hud, PictureY);
        lock();
    }
}

void HelperButton::setDown(bool down) {
    SlotButton::setDown(down);
    if (noHelperIcon) noHelperIcon->setPicture(down ? NoHelperPressed : NoHelper);
}
