/*
 * Answers key queries from the shared gInputState and passes cursor moves on to the screen code.
 * The constructor clears mouse buttons 0 and 2 in that shared state, so making another CInput
 * clears them for all users of it.
 */
#include "Input/CInput.h"

#include "Core/iphone/CIPhoneScreen.h"

namespace input
{
    namespace
    {
        bool KeyFlag(int key)
        {
            return gInputState.bKeyDown[key] != 0;
        }
    }

    CInput::CInput()
    {
        gInputState.bMouseButton[0] = 0;
        gInputState.bMouseButton[2] = 0;
    }

    bool CInput::IsKeyPressed(int key) const
    {
        // KeyFlag indexes the table without a check, so the range test comes first.
        if (key < 0 || key > 255)
            return false;
        // Letters count in either case.
        if (key >= 'A' && key <= 'Z')
            return KeyFlag(key) || KeyFlag(key - 'A' + 'a');
        if (key >= 'a' && key <= 'z')
            return KeyFlag(key) || KeyFlag(key - 'a' + 'A');
        return KeyFlag(key);
    }

    void CInput::SetMouseCursorPosition(int x, int y)
    {
        core::SetCursorPosition(x, y);
    }

    void CInput::GetMouseCursorPosition(int* x, int* y) const
    {
        // The platform has no cursor to ask; the outputs stay untouched.
    }
}
