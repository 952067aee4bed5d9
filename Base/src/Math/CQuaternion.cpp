#include "Math/CQuaternion.h"

// The quaternion is a plain value type; everything it has is inline.
