#pragma once
// 5.10 CONV, the agreements the entity received, written alike by the
// layout years that call it.
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TCampo.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <functional>

namespace Escritores {

// What the layout years write differently in the same file.
struct TRegrasCONV {
    // The updated counterpart adds only the amendments due in the period
    // rather than every one known by the period's end.
    bool contrapartidaDoPeriodo = false;
};

// False when the file is not written (not ticked, or the run cancelled).
bool GeraAM_CONV(TModuloGerador& dm, const TRegrasCONV& regras);
// The rules `regras` binds, for the rule ledger.
std::vector<TRegraLida> Regras_CONV(const TRegrasCONV& regras = {});

// An amendment's record 20 as the walk reads it.
struct TAditivoCONV {
    QString orgao{}, numero{}, assinatura{}, seqTermo{}, aditivo{}, descricao{}, dataAditivo{}, fimVigencia{};
    // The amendment's value added to the agreement's, and the amendment's
    // value where it has one, else the agreement's.
    QString valorSomado{}, valorAditivoOuConvenio{};
    // The agreement's counterpart with its amendments', and its own alone.
    QString contrapartida{}, contrapartidaConvenio{};
    // The amendment's value where it has one, else the agreement's, less the
    // agreement's counterpart.
    QString valorAditivoOuConvenioSemContrapartida{};
};
// Record 20 as the years that share this writer write it: the updated
// value is the amendment's added to the agreement's.
const TTabelaCampos<TAditivoCONV>& Campos_Aditivo_CONV();
// The same file with the year's record 20.
bool GeraAM_CONV(TModuloGerador& dm, const TRegrasCONV& regras, const TTabelaCampos<TAditivoCONV>& registro20);

// A December forecast's record 30 as the walk reads it.
struct TPrevisaoCONV {
    QString previsao{}, orgao{}, natureza{}, fonte{}, valor{};
};
// Record 30 as the years that share this writer write it: the source in
// seven digits.
const TTabelaCampos<TPrevisaoCONV>& Campos_Previsao_CONV();

// Parts of the file for a year that writes its agreements (10, 11) itself,
// into the open file, each record counted in Contador: the amendments of the
// period (20, 21) with the year's record 20; in December, the forecasts of
// the agreements' sources (30, 31) with the year's record 30.
void Aditivos_CONV(TModuloGerador& dm, const TRegrasCONV& regras, const TTabelaCampos<TAditivoCONV>& registro20);
// Its parts, for a year without record 21: the amendments of the period
// on CdsAux2 (the record-progress total set to them), and record 20 of
// CdsAux2's current row, numbered `aditivo` in the file, after its checks.
void Abrir_Aditivos_CONV(TModuloGerador& dm, const TRegrasCONV& regras);
void Registro20_CONV(TModuloGerador& dm, const QString& aditivo, const TTabelaCampos<TAditivoCONV>& registro20);
void Previsoes_CONV(TModuloGerador& dm, const TTabelaCampos<TPrevisaoCONV>& registro30);
// December's forecasts of the revenue lines of the entity that `filtro`
// keeps (an SQL condition on alias `r` after "WHERE r.EMPRESA = :EMPRESA
// AND", bound with `valores`, EMPRESA among them): per nature and source in
// CdsAux3, with the deductions of the entity's lines of that nature's origin
// and that source, their parts per agreement and the untied rest in
// CdsAux4; then their records 30 and 31.
struct TSelecaoPrevisoesCONV {
    QString filtro;
    TModuloGerador::TValores valores;
    // The untied rest only of lines that forecast more than their agreements.
    bool restoPositivo = false;
};
void Previsoes_CONV(TModuloGerador& dm, const TSelecaoPrevisoesCONV& s,
                    const TTabelaCampos<TPrevisaoCONV>& registro30);
// Records 30 and 31 of the forecasts a year selected itself: per nature and
// source in CdsAux3 (NATUREZA, FONTE, VLPREVISAO), their parts in CdsAux4
// (PREV, NATUREZA, FONTE, NROCONVENIO, DTASSI, VALOR); CdsAux4 closed after.
void Gravar_Previsoes_CONV(TModuloGerador& dm, const TTabelaCampos<TPrevisaoCONV>& registro30);

// The codes of the grantors of the entity's agreements due in the period,
// each given to `cada`, in the order their records 11 follow: the agreements
// of the same code and base as one written each give theirs.
void Concedentes_CONV(TModuloGerador& dm, const std::function<void(const QString&)>& cada);

} // namespace Escritores
