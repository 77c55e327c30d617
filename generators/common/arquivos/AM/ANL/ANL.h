#pragma once
// 5.16 ANL: the month's annulments of commitments and their funding sources.
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <vector>

class TModuloGerador;

namespace Escritores {

// Record 11 of ANL: CdsAux1's current row, a source of the annulment, with
// what it repeats of its record 10 (unit, padded commitment number,
// annulment number).
struct TValoresFonteAnulacao {
    TModuloGerador& dm;
    QString unidade, numero, anulacao;
};
namespace CamposFonteAnulacao {
QString tipo(const TValoresFonteAnulacao& v);
QString unidade(const TValoresFonteAnulacao& v);
QString numero(const TValoresFonteAnulacao& v);
QString anulacao(const TValoresFonteAnulacao& v);
QString fonte(const TValoresFonteAnulacao& v);
// The allocation's CO as selected.
QString co(const TValoresFonteAnulacao& v);
// The amount annulled (booked negative) made positive.
QString valor(const TValoresFonteAnulacao& v);
} // namespace CamposFonteAnulacao
using TTabelaFonteAnulacao = TTabelaCampos<TValoresFonteAnulacao>;
// Record 11 as the newer years list it.
const TTabelaFonteAnulacao& Registro11_ANL();
// Record 11 of the years whose sources have three characters and no CO code.
const TTabelaFonteAnulacao& Registro11_ANL_Fonte3();
// Record 11 described for the comparison of years.
std::vector<TTabelaRegistro> Tabelas_ANL(const TTabelaFonteAnulacao& registro11 = Registro11_ANL());

// The file under the year's layout title; record 11 by the year's table
// (the newer years' when none).
void GeraAM_ANL(TModuloGerador& dm);
void GeraAM_ANL_Fontes(TModuloGerador& dm, const TTabelaFonteAnulacao& registro11);
} // namespace Escritores
