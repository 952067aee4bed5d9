/*
 * Defines CApp's constructor and destructor, both defaulted with no extra work.
 */
#include "Core/CApp.h"

namespace core
{
    namespace app
    {
        CApp::CApp() = default;

        CApp::~CApp() = default;
    }
}
