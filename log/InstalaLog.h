#pragma once
// Puts the audit layer in place: the database audit session after every
// connect of DM's connection, the application log of every data module
// (handed the module's connection), and the session of maintenance scripts.
// Called once at start, before DM is created.
void Instala_Log_Sessao();
