// Moved to persist/object/snapshot.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/snapshot.h"
