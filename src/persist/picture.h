// Moved to persist/object/picture.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/picture.h"
