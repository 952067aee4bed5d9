#ifndef SOURCE_UISTATE_CONTROLPROFILE_CCONTROLPROFILEMAINGAME3_H
#define SOURCE_UISTATE_CONTROLPROFILE_CCONTROLPROFILEMAINGAME3_H

#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UIState/ControlProfile/SpeedControl.h"

// Control type 2: everything by tilt; only the speed control is on screen.
// Each Update writes gGameInput from the touches and tilt of input::gInputState.
class CControlProfileMainGame3
{
public:
    CControlProfileMainGame3();
    ~CControlProfileMainGame3();
    CControlProfileMainGame3(const CControlProfileMainGame3&) = delete;
    CControlProfileMainGame3& operator=(const CControlProfileMainGame3&) = delete;

    void Setup();
    void Update(float dt);
    void Draw();

    ui::CUIStaticImage m_speedLabels[speedcontrol::NUM_SPEEDS];
    ui::CUIButton m_speedZones[speedcontrol::NUM_SPEEDS];
};

#endif
