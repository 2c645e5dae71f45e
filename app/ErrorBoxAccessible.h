#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace dentaku::app {

// The accessibility factory for the error box: presents it as an alert named with its message,
// which is what screen readers announce when an alert opens. Null for any other object.
QAccessibleInterface* ErrorBoxAccessible(const QString& className, QObject* object);

} // namespace dentaku::app
