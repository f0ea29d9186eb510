// Moved to persist/object/tx_writer.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/tx_writer.h"
