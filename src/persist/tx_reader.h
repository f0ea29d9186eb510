// Moved to persist/object/tx_reader.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/tx_reader.h"
