#ifndef BASE_UI_CUIBUTTON_H
#define BASE_UI_CUIBUTTON_H

#include "UI/CUIBase.h"

namespace ui
{
    // A touch button: senses the shared input record on its own touch
    // rectangle (independent of the drawn quad) and raises m_bClicked.
    // Menu buttons click once, shortly after the press ends (inside or by
    // sliding off); immediate buttons click on every pressed frame.
    class CUIButton : public CUIBase
    {
    public:
        // Seconds without a press inside before an armed menu button clicks.
        static constexpr float RELEASE_DELAY = 0.01f;
        // Seconds of pressing inside before the held tint shows.
        static constexpr float HOLD_DELAY = 0.5f;

        CUIButton();
        ~CUIButton() override;

        void Draw() override;
        void Update(float dt) override;

        bool m_bImmediate;
        bool m_bArmed;
        bool m_bClicked;
        float m_fReleaseTime;
        bool m_bSecondTouch;
        math::CVector2D m_hitCentre;
        math::CVector2D m_hitSize;

    private:
        bool IsTouched() const;
        bool ContainsPoint(int x, int y) const;
        void UpdateArmed(float dt);
    };
}

#endif
