#pragma once
// Gives the REST file browser its window: a browser made with a window then
// gets a TFrmFileControl owned by the main window. Called once by the
// program at start.
void RegistraJanelaFileControl();
