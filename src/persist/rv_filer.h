// Moved to persist/containers/rv_filer.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/containers/rv_filer.h"
