// Moved to persist/object/rv_list.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/rv_list.h"
