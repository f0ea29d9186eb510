// Moved to persist/containers/progress.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/containers/progress.h"
