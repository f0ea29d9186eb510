// Moved to persist/text/float_text.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/text/float_text.h"
