// Moved to persist/text/decimal_digits.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/text/decimal_digits.h"
