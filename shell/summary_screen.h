// The summary screen (F1): the computed return's summary over the current screen until a key.
#pragma once

void show_summary();
