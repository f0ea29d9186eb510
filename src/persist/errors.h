// Moved to persist/text/errors.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/text/errors.h"
