/*
 * Defines the one gInputState that the input code shares.
 */
#include "Input/InputState.h"

namespace input
{
    TInputState gInputState;
}
