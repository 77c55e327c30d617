#pragma once
// Makes the annex module of 2021 known to the annex window.
void RegistraAnexos2021();
