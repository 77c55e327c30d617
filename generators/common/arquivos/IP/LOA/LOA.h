#pragma once
// 4.04 LOA: the budget law of the exercise (record 10) and the supplementation
// it authorises (record 11), from the budget parameters.
class QString;
class TModuloGerador;

namespace Escritores {
void GeraIP_LOA(TModuloGerador& dm);
}

// The two records of CdsAux's first row of PARAMORC (LEI, DTLEI,
// DTPUBLICACAO, PERCE), the level of the appropriations and the kind of
// authorisation as the year takes them.
namespace LOA {
void Registro10(TModuloGerador& dm, const QString& discriDespLOA);
void Registro11(TModuloGerador& dm, const QString& tipoAutorizacao);
}
