#pragma once
// The program's title: the caption of the messages and input boxes that have
// none of their own. It is kept apart from Qt's application display name on
// purpose: the platform appends that name to every window title.
#include <QString>

void SetApplicationTitle(const QString& title);
// The title set; without one, the application's display name (by default
// its name).
QString ApplicationTitle();
