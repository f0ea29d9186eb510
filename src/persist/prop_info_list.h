// Moved to persist/object/prop_info_list.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/prop_info_list.h"
