#ifndef BASE_UI_CUISTATICIMAGE_H
#define BASE_UI_CUISTATICIMAGE_H

#include "UI/CUIBase.h"

namespace ui
{
    // A picture from an atlas. It is drawn whenever its owner calls Draw.
    class CUIStaticImage : public CUIBase
    {
    public:
        CUIStaticImage();
        ~CUIStaticImage() override;

        void Draw() override;
        void Update(float dt) override;

        // Show the pressed look (when it is defined).
        bool m_bHighlight;
    };
}

#endif
