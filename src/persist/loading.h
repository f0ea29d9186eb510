// Moved to persist/object/loading.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/loading.h"
