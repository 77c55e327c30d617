#pragma once
// The agreements the entity grants (CONGE) as the years read and check them:
// the sources of the records, each record's values with the checks the years
// share, and the run over the records in the file's order (10, 20, 30 each
// with its 31, 40 of the previous exercise's database then of this one, 50).
// A year writes each record from the tables of its fields, as its layout
// lists them, and checks the instrument type where its layout has one.
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"

#include <QString>
#include <functional>
#include <type_traits>
#include <vector>

namespace ConveniosConcedidos {

// Where the renderings of accounts are entered.
extern const QString kOndePrestacao;

// A missing field, logged under its record's number ("(40) ").
struct TErro {
    TModuloGerador& dm;
    const char* registro;
    void operator()(const char* rotulo, bool falta, const QString& descricao, const QString& onde) const;
};

// The court code of the row's entity (CODAUDESP without blanks, two digits).
QString Entidade(TClientDataSet& cds);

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
// The same, the instalment's and deadline's checks naming the payments by
// `pagamentos` (after the agreement's number) rather than by their
// commitments.
TParcela Parcela(TModuloGerador& dm, TClientDataSet& cds, const QString& pagamentos);
// The same for a layout whose deadline the source has no column for: the
// agreement's and the instalment's checks only, no deadline.
TParcela Parcela_Sem_Prazo(TModuloGerador& dm, TClientDataSet& cds, const QString& pagamentos);

// Record 31: the beneficiary's default account (smallest bank, agency and
// account, each "number-digit") and its holder; the account's number is its
// digits before the "-".
struct TConta {
    QString banco, agencia, digitoAgencia, numeroConta, digitoConta, tipoTitular, docTitular;
};
// How the record that sends the account checks it: record 31's captions
// name the supplier and check the account's number, the older record 30's
// check the account's digit. A choice of the record, passed per call, no
// year's rule.
struct TContaDoRegistro {
    bool contaDoFornecedor = true;
};
TConta Conta(TModuloGerador& dm, TClientDataSet& cds, const TContaDoRegistro& regras = {});
// The same, its checks under the number of the record that sends the
// account (`registro`, "(30) ").
TConta Conta(TModuloGerador& dm, TClientDataSet& cds, const TContaDoRegistro& regras, const char* registro);
// The record 31 of the instalment `seq`.
QString Linha_Conta(const TConta& c, const QString& seq, TClientDataSet& cds);

// Record 40: the rendering of accounts, the result 1 and the extension 2
// when empty; the years check it in their own order. `anterior`: a row of
// the previous exercise's database, whose messages say so.
struct TPrestacao {
    QString numero, unidade, assinatura, parcela, resultado, ciencia, prorrogacao, novoPrazo, cpf, cargo;
    // The description of its checks.
    QString descricao;
};
TPrestacao Prestacao(TClientDataSet& cds, bool anterior);
// Its checks of the agreement and the instalment (unit, number, signature,
// instalment), of the dates the result and the extension require, and of
// the analyst (CPF, post).
void Verificar_Parcela_Prestacao(TModuloGerador& dm, const TPrestacao& p);
// Its date and result, for a layout that sends them.
void Verificar_Data_Prestacao(TModuloGerador& dm, TClientDataSet& cds, const TPrestacao& p);
void Verificar_Prazos_Prestacao(TModuloGerador& dm, const TPrestacao& p);
void Verificar_Analista_Prestacao(TModuloGerador& dm, const TPrestacao& p);

// Record 50: the administrative measures.
struct TMedidas {
    QString medidas, inicio, fim, resultado, cpf, cargo;
};
TMedidas Medidas(TModuloGerador& dm, TClientDataSet& cds);

// A record's values: its row, the entity's code it begins with, the
// agreement's instrument type (trimmed; empty where the layout has none),
// an instalment's sequence and what the record's checks read.
struct TValoresRegistro {
    TModuloGerador& dm;
    TClientDataSet& cds;
    QString entidade{};
    QString instrumento{};
    QString seq{};
    TConvenio convenio{};
    TAditamento aditamento{};
    TParcela parcela{};
    // Record 30's account, for a layout that sends it there.
    TConta conta{};
    TPrestacao prestacao{};
    TMedidas medidas{};
};

// Record 10.
namespace Campos10 {
QString tipo(const TValoresRegistro& v);
QString codigo(const TValoresRegistro& v);
QString descricao(const TValoresRegistro& v);
QString assinatura(const TValoresRegistro& v);
QString publicacao(const TValoresRegistro& v);
QString cpf(const TValoresRegistro& v);
QString cargo(const TValoresRegistro& v);
QString objeto(const TValoresRegistro& v);
QString inicio(const TValoresRegistro& v);
QString fim(const TValoresRegistro& v);
QString forma(const TValoresRegistro& v);
QString tipoIncentivador(const TValoresRegistro& v);
QString docIncentivador(const TValoresRegistro& v);
QString parcelas(const TValoresRegistro& v);
QString valor(const TValoresRegistro& v);
QString contrapartida(const TValoresRegistro& v);
QString tipoBeneficiario(const TValoresRegistro& v);
QString docBeneficiario(const TValoresRegistro& v);
} // namespace Campos10

// The agreement every record but 31 begins with.
namespace CamposConvenio {
QString orgao(const TValoresRegistro& v);
QString unidade(const TValoresRegistro& v);
QString numero(const TValoresRegistro& v);
QString instrumento(const TValoresRegistro& v);
QString assinatura(const TValoresRegistro& v);
} // namespace CamposConvenio

// Record 20.
namespace Campos20 {
QString tipo(const TValoresRegistro& v);
QString termo(const TValoresRegistro& v);
QString alteracao(const TValoresRegistro& v);
QString assinaturaTermo(const TValoresRegistro& v);
QString fim(const TValoresRegistro& v);
QString valor(const TValoresRegistro& v);
QString contrapartida(const TValoresRegistro& v);
} // namespace Campos20

// Records 30 and 40: the instalment and its transfer's date; 30 also its
// sequence, amount and deadline.
namespace Campos30 {
QString tipo(const TValoresRegistro& v);
QString parcela(const TValoresRegistro& v);
QString repasse(const TValoresRegistro& v);
QString seq(const TValoresRegistro& v);
QString valor(const TValoresRegistro& v);
QString prazo(const TValoresRegistro& v);
} // namespace Campos30

// Record 40. The rendering done is always "1".
namespace Campos40 {
QString tipo(const TValoresRegistro& v);
QString parcela(const TValoresRegistro& v);
QString prestada(const TValoresRegistro& v);
QString data(const TValoresRegistro& v);
QString resultado(const TValoresRegistro& v);
QString ciencia(const TValoresRegistro& v);
QString prorrogacao(const TValoresRegistro& v);
QString novoPrazo(const TValoresRegistro& v);
QString cpf(const TValoresRegistro& v);
QString cargo(const TValoresRegistro& v);
} // namespace Campos40

// Record 50.
namespace Campos50 {
QString tipo(const TValoresRegistro& v);
QString medidas(const TValoresRegistro& v);
QString inicio(const TValoresRegistro& v);
QString fim(const TValoresRegistro& v);
QString resultado(const TValoresRegistro& v);
QString cpf(const TValoresRegistro& v);
QString cargo(const TValoresRegistro& v);
} // namespace Campos50

// The records' fields as a year's layout lists them (record 31 is the
// same in every year).
struct TTabelas {
    TTabelaCampos<TValoresRegistro> registro10{};
    TTabelaCampos<TValoresRegistro> registro20{};
    TTabelaCampos<TValoresRegistro> registro30{};
    TTabelaCampos<TValoresRegistro> registro40{};
    TTabelaCampos<TValoresRegistro> registro50{};
};
// The tables described for the comparison of years, in the file's order.
std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas);
// The tables of the layouts without the instrument type, whose record 10
// opens with the agreement's code.
const TTabelas& Tabelas_Com_Codigo();

// The record of `v` as `tabela` lists its fields.
void Gravar_Linha(const TTabelaCampos<TValoresRegistro>& tabela, const TValoresRegistro& v);

// The records of the layout without the instrument type, from the year's
// tables, each after its checks; record 31 drops the check digit of an
// account without digits; record 40 also checks the rendering's date and
// result, then the analyst, then the dates the result and the extension
// require.
void Registro10(TModuloGerador& dm, TClientDataSet& cds, const TTabelas& t);
void Registro20(TModuloGerador& dm, TClientDataSet& cds, const TTabelas& t);
void Registro30(TModuloGerador& dm, TClientDataSet& cds, const QString& seq, const TTabelas& t);
void Registro31(TModuloGerador& dm, TClientDataSet& cds, const QString& seq, const TContaDoRegistro& regras);
void Registro40(TModuloGerador& dm, TClientDataSet& cds, bool anterior, const TTabelas& t);
void Registro50(TModuloGerador& dm, TClientDataSet& cds, const TTabelas& t);

// A year's records, each writing the current row of the dataset it is given.
struct TRegistros {
    // The sources give the agreement's instrument type (TPINSTR).
    bool tipoInstrumento = false;
    std::function<void(TClientDataSet&)> registro10, registro20;
    // `seq` ties an instalment to its accounts.
    std::function<void(TClientDataSet&, const QString& seq)> registro30, registro31;
    std::function<void(TClientDataSet&, bool anterior)> registro40;
    std::function<void(TClientDataSet&)> registro50;
    // Record 31 takes the account each payment's cheque was paid into (the
    // beneficiary's default account of that number, one row per account)
    // rather than the beneficiary's smallest default account.
    bool contaDoCheque = false;
};

// The rules `r` binds, for the rule ledger.
std::vector<TRegraLida> Regras(const TRegistros& r);

// The file's records after Abrir_Arquivo: the agreement-term pre-check, the
// records of the month, "99;" when none (records 31 do not count). The
// year's writer closes the file.
void Gravar_Registros(TModuloGerador& dm, const TRegistros& r);
// The same without the pre-check, for a year that has none.
void Gravar_Registros_Do_Mes(TModuloGerador& dm, const TRegistros& r);
// Its parts in the file's order, for a year that writes the instalments
// its own way: records 10 and 20 (Contador from 0); records 30 with their
// 31; records 40 of both databases and 50. No "99;".
void Gravar_Instrumentos(TModuloGerador& dm, const TRegistros& r);
void Gravar_Repasses(TModuloGerador& dm, const TRegistros& r);
void Gravar_Prestacoes_E_Medidas(TModuloGerador& dm, const TRegistros& r);
// Those three apart, for a year that reads no previous exercise's database:
// records 40 of that database, records 40 of this one, records 50.
void Gravar_Prestacoes_Anteriores(TModuloGerador& dm, const TRegistros& r);
void Gravar_Prestacoes_Do_Exercicio(TModuloGerador& dm, const TRegistros& r);
void Gravar_Medidas(TModuloGerador& dm, const TRegistros& r);

// The pieces of the instalments' sources: the columns every record reads of
// its agreement (alias A, unit C), the agreement with the payments (S) of
// its commitments' (P) liquidations (L), the entity's agreements the file
// reports and the payments of the month; the entity, month and year they
// bind.
QString SQL_Colunas_Convenio(bool instrumento);
QString SQL_Pagamentos();
QString SQL_Do_Ente();
QString SQL_Pago_No_Mes();
TModuloGerador::TValores Valores_Do_Mes(const TModuloGerador& dm);
// Each row of `cds` through `registro`, counted in Contador, the progress
// bar set to the rows and advanced by each.
void Gravar_Linhas(TModuloGerador& dm, TClientDataSet& cds, const std::function<void(TClientDataSet&)>& registro);

// The same with the record functions of a year's module.
template <class TDm>
struct TRegistrosAno {
    bool tipoInstrumento;
    void (*registro10)(TDm&, TClientDataSet&);
    void (*registro20)(TDm&, TClientDataSet&);
    void (*registro30)(TDm&, TClientDataSet&, const QString&);
    void (*registro31)(TDm&, TClientDataSet&, const QString&);
    void (*registro40)(TDm&, TClientDataSet&, bool);
    void (*registro50)(TDm&, TClientDataSet&);
    bool contaDoCheque = false;
};

// The rules a year's records bind, for the rule ledger.
template <class TDm>
std::vector<TRegraLida> Regras(const TRegistrosAno<TDm>& r)
{
    return Regras(TRegistros{.tipoInstrumento = r.tipoInstrumento, .contaDoCheque = r.contaDoCheque});
}

// The records of a year's module as the walk takes them.
template <class TDm>
TRegistros Registros_Do_Ano(TDm& dm, const TRegistrosAno<TDm>& r)
{
    return {.tipoInstrumento = r.tipoInstrumento,
            .registro10 = [&dm, &r](TClientDataSet& c) { r.registro10(dm, c); },
            .registro20 = [&dm, &r](TClientDataSet& c) { r.registro20(dm, c); },
            .registro30 = [&dm, &r](TClientDataSet& c, const QString& seq) { r.registro30(dm, c, seq); },
            .registro31 = [&dm, &r](TClientDataSet& c, const QString& seq) { r.registro31(dm, c, seq); },
            .registro40 = [&dm, &r](TClientDataSet& c, bool anterior) { r.registro40(dm, c, anterior); },
            .registro50 = [&dm, &r](TClientDataSet& c) { r.registro50(dm, c); },
            .contaDoCheque = r.contaDoCheque};
}

template <class TDm>
void Gravar(TDm& dm, const std::type_identity_t<TRegistrosAno<TDm>>& r)
{
    Gravar_Registros(dm, Registros_Do_Ano(dm, r));
}

template <class TDm>
void Gravar_Do_Mes(TDm& dm, const std::type_identity_t<TRegistrosAno<TDm>>& r)
{
    Gravar_Registros_Do_Mes(dm, Registros_Do_Ano(dm, r));
}

// The records of the layouts without the instrument type for a year that
// sends the sponsors, the beneficiaries and the account holders to the
// persons file (a module with Adicionar_Fornecedor_Remessa) and checks
// record 31's bank, agency and account digit under their own captions.
template <class TDm>
struct TRegistrosComPessoas {
    static void registro10(TDm& dm, TClientDataSet& cds)
    {
        dm.Adicionar_Fornecedor_Remessa(CamposCds::campo(cds, "CODIF_INC"));
        dm.Adicionar_Fornecedor_Remessa(CamposCds::campo(cds, "CODIF_BEN"));
        Registro10(dm, cds, Tabelas_Com_Codigo());
    }
    static void registro20(TDm& dm, TClientDataSet& cds) { Registro20(dm, cds, Tabelas_Com_Codigo()); }
    static void registro30(TDm& dm, TClientDataSet& cds, const QString& seq)
    {
        Registro30(dm, cds, seq, Tabelas_Com_Codigo());
    }
    // The account's holder is the agreement's beneficiary.
    static void registro31(TDm& dm, TClientDataSet& cds, const QString& seq)
    {
        dm.Adicionar_Fornecedor_Remessa(CamposCds::campo(cds, "CODIF"));
        Registro31(dm, cds, seq, {.contaDoFornecedor = false});
    }
    static void registro40(TDm& dm, TClientDataSet& cds, bool anterior)
    {
        Registro40(dm, cds, anterior, Tabelas_Com_Codigo());
    }
    static void registro50(TDm& dm, TClientDataSet& cds) { Registro50(dm, cds, Tabelas_Com_Codigo()); }
};

// Those records, record 31 from the cheques' accounts or the beneficiary's
// smallest default account.
template <class TDm>
TRegistrosAno<TDm> Registros_Com_Pessoas(bool contaDoCheque)
{
    using R = TRegistrosComPessoas<TDm>;
    return {.tipoInstrumento = false,
            .registro10 = R::registro10,
            .registro20 = R::registro20,
            .registro30 = R::registro30,
            .registro31 = R::registro31,
            .registro40 = R::registro40,
            .registro50 = R::registro50,
            .contaDoCheque = contaDoCheque};
}

} // namespace ConveniosConcedidos
