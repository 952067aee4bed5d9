#ifndef SOURCE_UISTATE_CONTROLPROFILE_CCONTROLPROFILEMAINGAME1_H
#define SOURCE_UISTATE_CONTROLPROFILE_CCONTROLPROFILEMAINGAME1_H

#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UIState/ControlProfile/SpeedControl.h"

// Control type 0: eight on-screen direction buttons (dive, climb, left and
// right on each button side) and the speed control. Only the buttons of the
// current button side are updated and drawn.
// Each Update writes gGameInput from the touches and tilt of input::gInputState.
class CControlProfileMainGame1
{
public:
    CControlProfileMainGame1();
    ~CControlProfileMainGame1();
    CControlProfileMainGame1(const CControlProfileMainGame1&) = delete;
    CControlProfileMainGame1& operator=(const CControlProfileMainGame1&) = delete;

    void Setup();
    void Update(float dt);
    void Draw();

    // Dive, climb, left, right on side 0 are 0, 1, 6, 7; on side 1 4, 5, 2, 3.
    static const int NUM_DIRECTION_BUTTONS = 8;
    ui::CUIButton m_directionButtons[NUM_DIRECTION_BUTTONS];
    ui::CUIStaticImage m_speedLabels[speedcontrol::NUM_SPEEDS];
    ui::CUIButton m_speedZones[speedcontrol::NUM_SPEEDS];
};

#endif
