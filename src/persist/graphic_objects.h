// Moved to persist/object/graphic_objects.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/graphic_objects.h"
