// Moved to persist/containers/cfb_writer.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/containers/cfb_writer.h"
