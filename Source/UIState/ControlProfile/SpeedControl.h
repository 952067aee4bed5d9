#ifndef SOURCE_UISTATE_CONTROLPROFILE_SPEEDCONTROL_H
#define SOURCE_UISTATE_CONTROLPROFILE_SPEEDCONTROL_H

#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"

// The speed control every control profile shows along the bottom edge: three
// labels with an invisible touch zone over each, choosing the speed setting
// 0, 1 or 2 of gGameInput.
namespace speedcontrol
{
    static const int NUM_SPEEDS = 3;

    // Lays out the labels and zones; secondTouch lets the zones answer to
    // the second finger too.
    void Setup(ui::CUIStaticImage (&labels)[NUM_SPEEDS], ui::CUIButton (&zones)[NUM_SPEEDS], bool secondTouch);
    // Updates the labels, then the zones, and writes the setting of the
    // first zone pressed; with none pressed the setting stays.
    void Update(ui::CUIStaticImage (&labels)[NUM_SPEEDS], ui::CUIButton (&zones)[NUM_SPEEDS], float dt);
    void DrawLabels(ui::CUIStaticImage (&labels)[NUM_SPEEDS]);
    // The keys' virtual fingers for the three zones.
    void RegisterVirtualButtons();
    void ClearVirtualButtons();
}

#endif
