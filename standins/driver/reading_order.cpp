/*
 * Hooks the messages sent to the creating thread's windows and, when a control with the
 * right-to-left style offers its device context for colouring, turns on that reading order in the
 * context.
 */
#include "driver/reading_order.h"

namespace standin {
namespace {

// A control shows its device context to its parent before it draws.
LRESULT CALLBACK OnMessage(int code, WPARAM first, LPARAM second) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(second);
    if (code == HC_ACTION && sent.message >= WM_CTLCOLOREDIT && sent.message <= WM_CTLCOLORSTATIC &&
        GetWindowLongW(reinterpret_cast<HWND>(sent.lParam), GWL_EXSTYLE) & WS_EX_RTLREADING) {
        const auto context = reinterpret_cast<HDC>(sent.wParam);
        // Adds the flag to the alignment already set, and keeps the rest.
        SetTextAlign(context, GetTextAlign(context) | TA_RTLREADING);
    }
    return CallNextHookEx(nullptr, code, first, second);
}

}  // namespace

ReadingOrder::ReadingOrder()
    : m_hook(SetWindowsHookExW(WH_CALLWNDPROC, OnMessage, nullptr, GetCurrentThreadId())) {}

ReadingOrder::~ReadingOrder() { UnhookWindowsHookEx(m_hook); }

}  // namespace standin
