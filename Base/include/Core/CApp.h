#ifndef BASE_CORE_CAPP_H
#define BASE_CORE_CAPP_H

#include "Core/iphone/CIPhoneApp.h"

namespace core
{
    namespace app
    {
        // The portable name of the application frame that game code derives from.
        class CApp : public core::iphone::CIPhoneApp
        {
        public:
            CApp();
            ~CApp() override;
        };
    }
}

#endif
