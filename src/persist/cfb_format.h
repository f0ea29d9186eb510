// Moved to persist/containers/cfb_format.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/containers/cfb_format.h"
