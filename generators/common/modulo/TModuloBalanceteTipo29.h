#pragma once
// The trial balance's type-29 detail (consolidated debt) as the years' tables
// list its fields after the account and the fund: each year passes the table
// of its layout (TPerfilAno::balanceteTipo29), and the detail's query and
// line check follow the fields the table has.
#include "generators/common/modulo/TModuloBalancete.h"
#include "generators/common/formato/TCampo.h"

// A row of the daily court balances of the account.
struct TValoresTipo29 {
    const TModuloBalancete::TLerColuna& ler;
    const TModuloBalancete::TContextoChave& ctx;
};

// A detail key's fields are written as built, without a width.
namespace Campos29 {
QString atributo(const TValoresTipo29& v);
// The source only for a financial attribute ("F").
QString fonte(const TValoresTipo29& v);
// The same as the journal's expression gives it, January too.
QString fonteComoLancada(const TValoresTipo29& v);
// The journal's debt code, else "1" for a patrimonial balance of group 22
// and "2" for any other.
QString codigoDivida(const TValoresTipo29& v);
// "1" for a patrimonial balance of group 22, else "2", whatever the
// journal's debt code.
QString compoePelaConta(const TValoresTipo29& v);
// "1" for a patrimonial balance of groups 21 and 22 or a debt the journal
// marks "S", else "2".
QString compoeDivida(const TValoresTipo29& v);
// The four of a debt that composes the consolidated debt ("1"), empty
// otherwise: the contract of the process (its digits when no contract of
// that code was signed on the reference date), the signature date, the
// authorising law and its date, as digits.
QString contrato(const TValoresTipo29& v);
QString dataAssinatura(const TValoresTipo29& v);
QString leiAutorizacao(const TValoresTipo29& v);
QString dataLei(const TValoresTipo29& v);
// The creditor's document type, digits and foreign name, from DESFOR: the
// detail's query joins it when the year's table has one of them.
QString tipoDocumentoCredor(const TValoresTipo29& v);
QString documentoCredor(const TValoresTipo29& v);
QString nomeCredorEstrangeiro(const TValoresTipo29& v);
} // namespace Campos29

// Whether the year's table has the field that `valor` takes.
bool Tem_Campo_Tipo29(const TPerfilAno& perfil, QString (*valor)(const TValoresTipo29&));
