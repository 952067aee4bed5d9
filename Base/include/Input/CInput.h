#ifndef BASE_INPUT_CINPUT_H
#define BASE_INPUT_CINPUT_H

#include "Input/InputState.h"

namespace input
{
    // Stateless facade over the shared input record.
    class CInput
    {
    public:
        CInput();

        bool IsKeyPressed(int key) const;
        void SetMouseCursorPosition(int x, int y);
        void GetMouseCursorPosition(int* x, int* y) const;
    };
}

#endif
