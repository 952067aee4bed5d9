#ifndef SOURCE_UISTATE_CONTROLPROFILE_CCONTROLPROFILEMAINGAME2_H
#define SOURCE_UISTATE_CONTROLPROFILE_CCONTROLPROFILEMAINGAME2_H

#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UIState/ControlProfile/SpeedControl.h"

// Control type 1: dive and climb buttons on the button side, tilt to turn,
// and the speed control.
// Each Update writes gGameInput from the touches and tilt of input::gInputState.
class CControlProfileMainGame2
{
public:
    CControlProfileMainGame2();
    ~CControlProfileMainGame2();
    CControlProfileMainGame2(const CControlProfileMainGame2&) = delete;
    CControlProfileMainGame2& operator=(const CControlProfileMainGame2&) = delete;

    void Setup();
    void Update(float dt);
    void Draw();

    // Dive and climb on side 0 are 0, 1; on side 1 2, 3.
    static const int NUM_PITCH_BUTTONS = 4;
    ui::CUIButton m_pitchButtons[NUM_PITCH_BUTTONS];
    ui::CUIStaticImage m_speedLabels[speedcontrol::NUM_SPEEDS];
    ui::CUIButton m_speedZones[speedcontrol::NUM_SPEEDS];
};

#endif
