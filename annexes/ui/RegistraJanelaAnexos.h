#pragma once
// Makes the annex window known to the main window by class name.
void RegistraJanelaAnexos();
