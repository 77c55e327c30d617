#pragma once
// The accounting statements as the years write them: the identification and
// the statements copied from their stored sheets. The years differ in the
// rules of their profile: the amounts' width, the warnings of a sheet not
// stored, the end of the file's last line, BP's sources and BF's log.
class TModuloGerador;

namespace EscritorDemonstracoes {

void IDE(TModuloGerador& dm);
void BO(TModuloGerador& dm);
void BF(TModuloGerador& dm);
void BP(TModuloGerador& dm);
void DVP(TModuloGerador& dm);
void DFC(TModuloGerador& dm);

} // namespace EscritorDemonstracoes
