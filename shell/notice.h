// The one-line notice of the status line shown over the summary and the closing box.
#pragma once

constexpr const char* status_notice = "KORVA  -  1991 Form 1040 Tax Return";
constexpr short status_notice_col = 24;
