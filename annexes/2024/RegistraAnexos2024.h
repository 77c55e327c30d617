#pragma once
// Makes the annex module of 2024 known to the annex window.
void RegistraAnexos2024();
