#include "UIState/ControlProfile/SpeedControl.h"

namespace speedcontrol
{
    void Setup(ui::CUIStaticImage (&)[NUM_SPEEDS], ui::CUIButton (&)[NUM_SPEEDS], bool) {}
    void Update(ui::CUIStaticImage (&)[NUM_SPEEDS], ui::CUIButton (&)[NUM_SPEEDS], float) {}
    void DrawLabels(ui::CUIStaticImage (&)[NUM_SPEEDS]) {}
    void RegisterVirtualButtons() {}
    void ClearVirtualButtons() {}
}
