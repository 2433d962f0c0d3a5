#pragma once
// The page's own functions the web build calls (engine/platform/web/browser.js). Texts returned
// are the caller's to free.
extern "C" {
// Null when the flush is under way, else why it cannot be.
char* mistmarket_flush_storage();
void mistmarket_console(int level, const char* text);  // 0 info, 1 warning, 2 error
char* mistmarket_browser_language();
char* mistmarket_user_agent();
// 1 vibrating, 0 refused by the browser, -1 no vibration here.
int mistmarket_vibrate(int milliseconds);
void mistmarket_open_link(const char* url);
// A download of length bytes as a file of that name; 0 when the browser could not.
int mistmarket_offer_file(const char* name, const char* bytes, int length);
// Opens the browser's file picker; the picked file comes back through MistmarketFilePicked.
void mistmarket_pick_file(double maxBytes);
}
