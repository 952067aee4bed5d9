/*
 * Runs three touch zones that choose the speed, with a label drawn over each. Setup places both
 * from the same column centres, Update turns a pressed zone into gGameInput.nSpeedSetting, and
 * RegisterVirtualButtons puts the speed keys' virtual fingers on the zone centres. The widgets
 * belong to the caller, while the fingers are shared input state that has to be cleared when the
 * control goes away.
 */
#include "UIState/ControlProfile/SpeedControl.h"

#include <GLES/gl.h>

#include "Input/VirtualButtons.h"
#include "SaveData.h"
#include "UIState/CUIStateBase.h"

namespace speedcontrol
{
    namespace
    {
        const float CENTRE_X[NUM_SPEEDS] = {128.0f, 240.0f, 352.0f};
        const int LABEL_ATLAS_Y[NUM_SPEEDS] = {281, 268, 255};
        const float LABEL_WIDTH = 110.0f;
        const float LABEL_HEIGHT = 13.0f;
        const float LABEL_Y = 11.5f;
        const int LABEL_ATLAS_X = 480;
        // As wide as the centres are apart, so the zones meet without overlapping: the first spans
        // 72 to 184, the second 184 to 296.
        const float ZONE_WIDTH = 112.0f;
        const float ZONE_HEIGHT = 36.0f;
        const float ZONE_Y = 18.0f;
        const input::EVirtualButton VIRTUAL_BUTTON[NUM_SPEEDS] = {input::VB_SPEED_0, input::VB_SPEED_1,
                                                                  input::VB_SPEED_2};
    }

    void Setup(ui::CUIStaticImage (&labels)[NUM_SPEEDS], ui::CUIButton (&zones)[NUM_SPEEDS], bool secondTouch)
    {
        for (int i = 0; i < NUM_SPEEDS; ++i)
        {
            CUIStateBase::LayoutWidget(labels[i], LABEL_WIDTH, LABEL_HEIGHT, CENTRE_X[i], LABEL_Y, LABEL_ATLAS_X,
                                       LABEL_ATLAS_Y[i]);
            CUIStateBase::EnableBlending(labels[i]);

            // The zones are never drawn: a one-pixel picture stands for them.
            CUIStateBase::LayoutWidget(zones[i], ZONE_WIDTH, ZONE_HEIGHT, CENTRE_X[i], ZONE_Y, 0, 0, 1, 1);
            CUIStateBase::SetHitArea(zones[i], ZONE_WIDTH, ZONE_HEIGHT, CENTRE_X[i], ZONE_Y);
            zones[i].m_bImmediate = true;
            zones[i].m_bSecondTouch = secondTouch;
        }
    }

    void Update(ui::CUIStaticImage (&labels)[NUM_SPEEDS], ui::CUIButton (&zones)[NUM_SPEEDS], float dt)
    {
        for (ui::CUIStaticImage& label : labels)
            label.Update(dt);
        // All zones are updated before any is read, so the early return below cannot leave a later
        // zone with an old click flag.
        for (ui::CUIButton& zone : zones)
            zone.Update(dt);

        for (int i = 0; i < NUM_SPEEDS; ++i)
        {
            if (zones[i].m_bClicked)
            {
                gGameInput.nSpeedSetting = i;
                return;
            }
        }
    }

    void DrawLabels(ui::CUIStaticImage (&labels)[NUM_SPEEDS])
    {
        for (ui::CUIStaticImage& label : labels)
            label.Draw();
    }

    // Uses the constants that place the zones, so it does not depend on Setup having run.
    void RegisterVirtualButtons()
    {
        for (int i = 0; i < NUM_SPEEDS; ++i)
            input::SetVirtualButtonCentre(VIRTUAL_BUTTON[i], CENTRE_X[i], ZONE_Y);
    }

    void ClearVirtualButtons()
    {
        for (input::EVirtualButton button : VIRTUAL_BUTTON)
            input::ClearVirtualButton(button);
    }
}
