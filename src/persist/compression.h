// Moved to persist/containers/compression.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/containers/compression.h"
