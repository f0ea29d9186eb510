// Moved to persist/object/property_info.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/property_info.h"
