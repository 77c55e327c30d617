#pragma once
// What every test runner's main does around its application object (a
// QCoreApplication, a QGuiApplication where reports paint, a QApplication
// for windows: platform/testkit/main/).

// Before the application object: the plain locale unless the caller names
// one, and the offscreen platform unless told otherwise.
void PreparaAmbienteTestes();
// After it: the runner's lot of the tests, run with a dialog double that
// fails a question no test scripted.
int RodaTestes(int argc, char** argv);
