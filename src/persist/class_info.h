// Moved to persist/object/class_info.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/class_info.h"
