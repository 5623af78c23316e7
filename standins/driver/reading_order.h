// Wine's labels, buttons and lists ignore WS_EX_RTLREADING, which leaves colons and access keys at the
// wrong end of Arabic and Hebrew texts. While this object lives, the thread's controls obey it as on Windows.
#pragma once

#include "base/win32.h"

namespace standin {

class ReadingOrder {
public:
    ReadingOrder();
    ReadingOrder(const ReadingOrder&) = delete;
    ReadingOrder& operator=(const ReadingOrder&) = delete;
    ~ReadingOrder();

private:
    HHOOK m_hook;
};

}  // namespace standin
