// The on-screen summary of the computed return (F1).
#pragma once

void show_summary();
