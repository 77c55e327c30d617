#pragma once
// The agreements the entity grants (CONGE) as the years read and check them:
// the sources of the records, each record's values with the checks the years
// share, and the run over the records in the file's order (10, 20, 30 each
// with its 31, 40 of the previous exercise's database then of this one, 50).
// A year writes each record's line, and adds the instrument type where its
// layout has one.
#include "generators/common/TModuloGerador.h"

#include <QString>
#include <functional>

namespace ConveniosConcedidos {

extern const QString kOnde;
extern const QString kOndePrestacao;
extern const QString kVerCargo;
extern const QString kNaoInformado;

// "02" (a person) is 1, "01" (a company) 2.
QString Tipo_Documento(const QString& codtip);

// A missing field, logged under its record's number ("(40) ").
struct TErro {
    TModuloGerador& dm;
    const char* registro;
    void operator()(const char* rotulo, bool falta, const QString& descricao, const QString& onde) const;
};

// The court code of the row's entity (CODAUDESP without blanks, two digits).
QString Entidade(TClientDataSet& cds);
// The record type, the entity's code, the agreement's unit and number that
// records 20 to 50 begin with.
QString Inicio(const char* registro, const QString& entidade, TClientDataSet& cds);

// Record 10: the agreement, its values checked in the layout's order.
struct TConvenio {
    QString codigo, unidade, numero, objeto, assinatura, publicacao, cpf, cargo, inicio, fim, forma;
    QString tipoIncentivador, docIncentivador, parcelas, tipoBeneficiario, docBeneficiario;
};
TConvenio Convenio(TModuloGerador& dm, TClientDataSet& cds);

// Record 20: the amendment's own values, after the agreement's checks.
struct TAditamento {
    QString termo, alteracao, assinaturaTermo, fim;
};
TAditamento Aditamento(TModuloGerador& dm, TClientDataSet& cds);

// Record 30: the instalment paid.
struct TParcela {
    QString parcela, prazo;
};
TParcela Parcela(TModuloGerador& dm, TClientDataSet& cds);

// Record 31: the beneficiary's default account (smallest bank, agency and
// account, each "number-digit") and its holder; the account's number is its
// digits before the "-".
struct TConta {
    QString banco, agencia, digitoAgencia, numeroConta, digitoConta, tipoTitular, docTitular;
};
TConta Conta(TModuloGerador& dm, TClientDataSet& cds);

// Record 40: the rendering of accounts, the result 1 and the extension 2
// when empty; the years check it in their own order. `anterior`: a row of
// the previous exercise's database, whose messages say so.
struct TPrestacao {
    QString numero, unidade, assinatura, parcela, resultado, ciencia, prorrogacao, novoPrazo, cpf, cargo;
    // The description of its checks.
    QString descricao;
};
TPrestacao Prestacao(TClientDataSet& cds, bool anterior);

// Record 50: the administrative measures.
struct TMedidas {
    QString medidas, inicio, fim, resultado, cpf, cargo;
};
TMedidas Medidas(TModuloGerador& dm, TClientDataSet& cds);

// A year's records, each writing the current row of the dataset it is given.
struct TRegistros {
    // The sources give the agreement's instrument type (TPINSTR).
    bool tipoInstrumento = false;
    std::function<void(TClientDataSet&)> registro10, registro20;
    // `seq` ties an instalment to its accounts.
    std::function<void(TClientDataSet&, const QString& seq)> registro30, registro31;
    std::function<void(TClientDataSet&, bool anterior)> registro40;
    std::function<void(TClientDataSet&)> registro50;
};

// The file's records after Abrir_Arquivo: the agreement-term pre-check, the
// records of the month, "99;" when none (records 31 do not count). The
// year's writer closes the file.
void Gravar(TModuloGerador& dm, const TRegistros& r);

} // namespace ConveniosConcedidos
