// Moved to persist/containers/resources.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/containers/resources.h"
