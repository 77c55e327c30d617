#pragma once
// 5.22 OPS as the years write it: the month's payment orders of the budget
// expense (10), what each paid per commitment and liquidation (11), the bank
// documents that settled it (12) and the amounts withheld (13). The years
// differ in the fields of a record 11, each year's table of them.
#include "generators/common/formato/TCampo.h"
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/perfil/TRegraLida.h"

#include <QString>
#include <functional>

class TModuloGerador;

namespace EscritorOPS {

// What an order paid of a commitment and liquidation (a record 11), each
// field as the court reads it.
struct TPagamento {
    QString codigo, unidade, ordem, emissao, tipo, empenho, dtEmpenho, liquidacao, dtLiquidacao, fonte, co, valor;
    // The creditor: its supplier kind (DESFOR.CODTIP), the digits of its
    // document and its name when it is a foreign one.
    QString codtipCredor, documento, nomeCredorEstrangeiro;
    // The allocation is an unpaid commitment's of earlier years ('3211%'),
    // with the commitment's source of the earlier layout (FONTE_TCE_ANT);
    // the module, for a year's field that validates a CO code of its own.
    bool restos = false;
    QString fonteAnterior;
    const TModuloGerador* dm = nullptr;
};

// Record 11 as the layouts without a foreign creditor's name list it.
const TTabelaCampos<TPagamento>& Campos11();

// Record 11's creditor kind: a company "2", a person "1", any other a blank.
QString Tipo_Documento_Credor(const TPagamento& p);

// What a year writes differently around the same records.
struct TRegras {
    // Called with each paid row's creditor code before its record 11.
    std::function<void(const QString& codif)> credor{};
    // Called before each record 12 with the order (CdsAux), the paid row
    // (CdsAux1) and the document (CdsAux2) current.
    std::function<void()> conferirDocumento{};
    // The fields of record 11.
    TTabelaCampos<TPagamento> registro11{};
    // SQL over DESFOR df: the creditor's document in record 11. Empty, its
    // tax number (INSMF), else its foreign document; a layout that reads the
    // tax number alone leaves a foreign creditor without document (logged as
    // one without CPF or CNPJ).
    TSqlAno documentoCredor{};
    // Where the year selects record 13's withholdings its own way: the SQL
    // (on :EMPRESA and the month's days that dm.Valores_No_Mes binds) with
    // the walk's columns tipoop, nroop, db, nroempenho, nroliquidacao,
    // tiporetencao, descricaoretencao and vlretencao.
    std::function<QString(TModuloGerador& dm)> retencoes{};
    // The year's own check of the order (CdsAux's current row) before its
    // record 10, given the description that record writes.
    std::function<void(TModuloGerador& dm, const QString& especificacao)> conferirOrdem{};
    // The year's own step after a record 11 (CdsAux1's current row, the
    // order CdsAux's) that no document settled.
    std::function<void(TModuloGerador& dm)> semDocumento{};
};

// The checks of the layouts that log an order without its description
// (conferirOrdem) and a paid row without any document (semDocumento).
void Conferir_Especificacao(TModuloGerador& dm, const QString& especificacao);
void Avisar_Sem_Documento(TModuloGerador& dm);
// The rules of the layouts that make both checks, with their record 11.
TRegras Com_Conferencias(const TTabelaCampos<TPagamento>& registro11);

void Gerar(TModuloGerador& dm, const TRegras& regras);

// The rules a year's row binds, as `regras` holds them.
std::vector<TRegraLida> Regras(const TRegras& regras);

} // namespace EscritorOPS
