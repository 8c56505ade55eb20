/*
 * Makes a tap on a button send its claim: the button is disabled at once, then relabelled on
 * success or enabled again otherwise.
 */
#include "app/Services.h"
#include "features/activities/centre/PageViews.h"
#include "ui/UIButton.h"

namespace activities {

void claimOnTap(ui::UIButton& button, base::Json arg, const Claim& claim) {
  button.setParam([&button, arg = std::move(arg), claim] {
    button.setButtonEnabled(false);
    claim(arg, [done = ui::Ref<ui::UIButton>(button)](bool claimed) {
      // The button may be gone by the time the claim is settled.
      if (!done) return;
      if (claimed) {
        if (done->getLabel()) done->setButtonLabelString(poker::text("LOTTERY", "STATUS4"));
      } else {
        done->setButtonEnabled(true);
      }
    });
  });
}

}  // namespace activities
