#pragma once
// Makes the annex module of 2023 known to the annex window.
void RegistraAnexos2023();
