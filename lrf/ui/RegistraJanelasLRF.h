#pragma once
// Makes the fiscal-responsibility windows known to the main window by class name.
void RegistraJanelasLRF();
