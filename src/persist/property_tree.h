// Moved to persist/object/property_tree.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/property_tree.h"
