#pragma once

class QLocale;

namespace dentaku::app {

// The locale's decimal separator when it is a single byte, "." otherwise.
char DecimalSeparatorOf(const QLocale& locale);

} // namespace dentaku::app
