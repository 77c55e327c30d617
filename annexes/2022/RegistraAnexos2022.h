#pragma once
// Makes the annex module of 2022 known to the annex window.
void RegistraAnexos2022();
