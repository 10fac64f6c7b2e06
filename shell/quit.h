// The quit sequence: the screen cleared, the closing box and the status line, one key, exit 0.
#pragma once

[[noreturn]] void quit_sequence();
