// Moved to persist/object/same_persistent_list.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/same_persistent_list.h"
