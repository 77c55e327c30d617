#pragma once
// CONV of the layouts whose agreement takes its own source (three digits):
// the agreements received, their grantors, amendments and December's
// forecasts. The module is also the package's list of persons.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

namespace Escritores {

struct TAditivoCONV;
struct TPrevisaoCONV;

// The agreement of CdsAux's row (record 10) or its grantor of CdsAux1's
// (record 11): its code, its value, and its value less its counterpart
// (each in cents), for a layout that sends what the grantor gives.
struct TConvenioCONV {
    TModuloGerador& dm;
    TClientDataSet& cds;
    QString codigo{};
    QString valor{};
    QString valorSemContrapartida{};
};
// Records 10 and 11 of those layouts, and their checks: record 10's with
// the sources the court accepts named in the source's advice.
const TTabelaCampos<TConvenioCONV>& Registro10_CONV_Fonte_Propria();
const TTabelaCampos<TConvenioCONV>& Registro11_CONV_Fonte_Propria();
void Verificar_Convenio_CONV(const TConvenioCONV& v, const QString& fontesAceitas);
void Verificar_Concedente_CONV(const TConvenioCONV& v);
// The agreements of the period and their grantors, each record written by
// the year's function, counted in Contador; the grantors go to the persons.
void Convenios_CONV(TModuloGerador& dm, void (*registro10)(const TConvenioCONV&),
                    void (*registro11)(const TConvenioCONV&));

void GeraAM_CONV_Fonte_Propria(TModuloGerador& dm);
// Its parts for a year that selects its forecasts itself: the agreements of
// the period (10) with their grantors (11) into the open file, counted in
// Contador; record 20 (the amendment's value, else the agreement's, and the
// agreement's own counterpart) and record 30 (a source of three digits).
void Convenios_CONV_Fonte_Propria(TModuloGerador& dm);
const TTabelaCampos<TAditivoCONV>& Registro20_CONV_Fonte_Propria();
const TTabelaCampos<TPrevisaoCONV>& Registro30_CONV_Fonte_Propria();
// The records written from tables.
std::vector<TTabelaRegistro> Tabelas_CONV_Fonte_Propria();

} // namespace Escritores
