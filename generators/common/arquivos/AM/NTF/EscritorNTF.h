#pragma once
// 5.26 NTF as the years write it: the invoices attached to the month's
// liquidations (10), each with the liquidations it supports (20); the
// electronic access key checked against the issuer, the state, the issue
// month and the invoice number. Each year passes the tables of its records'
// fields, as its layout lists them.
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TCampo.h"
#include "generators/common/formato/TTextoAno.h"

#include <QString>
#include <functional>
#include <vector>

class TModuloGerador;

namespace EscritorNTF {

// CdsAux's current row, an invoice: its number in the file, the series
// and keys its kind keeps, its total (written twice, read once) and what
// its checks read of it: its number, the issuer's document digits, CEP and
// state, the issue date (DD/MM/YYYY) and its kind, trimmed.
struct TValoresNota {
    TModuloGerador& dm;
    int codigo = 0;
    QString serie, chave, outraChave, total;
    QString numero, documento, cep, uf, emissao, eletronica;
};
// CdsAux2's current row, a liquidation the invoice supports, with the series
// and key its kind keeps and its commitment's number as the court knows it.
struct TValoresLigacao {
    TModuloGerador& dm;
    QString serie, chave, empenho;
};

// Record 10. The selection codes a foreign issuer's document as kind 3.
namespace Campos10 {
QString tipo(const TValoresNota& v);
QString codigo(const TValoresNota& v);
QString orgao(const TValoresNota& v);
QString numero(const TValoresNota& v);
QString serie(const TValoresNota& v);
QString tipoDocumento(const TValoresNota& v);
// The kind for the layouts without a foreign issuer: none for kind 3.
QString tipoDocumentoNacional(const TValoresNota& v);
QString documento(const TValoresNota& v);
QString nomeEstrangeiro(const TValoresNota& v);
QString inscEstadual(const TValoresNota& v);
QString inscMunicipal(const TValoresNota& v);
QString municipio(const TValoresNota& v);
QString cep(const TValoresNota& v);
QString uf(const TValoresNota& v);
QString eletronica(const TValoresNota& v);
QString chave(const TValoresNota& v);
QString outraChave(const TValoresNota& v);
QString aidf(const TValoresNota& v);
QString emissao(const TValoresNota& v);
QString vencimento(const TValoresNota& v);
QString total(const TValoresNota& v);
QString desconto(const TValoresNota& v);
} // namespace Campos10

// Record 20.
namespace Campos20 {
QString tipo(const TValoresLigacao& v);
QString numero(const TValoresLigacao& v);
QString serie(const TValoresLigacao& v);
QString tipoDocumento(const TValoresLigacao& v);
QString tipoDocumentoNacional(const TValoresLigacao& v);
QString documento(const TValoresLigacao& v);
QString nomeEstrangeiro(const TValoresLigacao& v);
QString chave(const TValoresLigacao& v);
QString emissao(const TValoresLigacao& v);
QString unidade(const TValoresLigacao& v);
QString dataEmpenho(const TValoresLigacao& v);
QString empenho(const TValoresLigacao& v);
QString dataLiquidacao(const TValoresLigacao& v);
QString liquidacao(const TValoresLigacao& v);
} // namespace Campos20

// The records' fields as a year's layout lists them.
struct TTabelas {
    TTabelaCampos<TValoresNota> registro10{};
    TTabelaCampos<TValoresLigacao> registro20{};
};
// The layouts without a foreign issuer: no issuer's name, a foreign
// document's kind a blank.
const TTabelas& Tabelas_Nacionais();
// The tables described for the comparison of years, in the file's order.
std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas);

void Gerar(TModuloGerador& dm, const TTabelas& tabelas);

// What else a year's file differs in: when given, who is told the supplier
// of every invoice and liquidation row it reads.
struct TRegrasNTF {
    std::function<void(const QString& codif)> fornecedor;
    // Record 20 checks an access key of 44 characters by its check digit
    // (code 631); the older layouts do not.
    bool chaveVerificada = true;
    // When given, writes the invoice's items (CdsAux's current row) after its
    // record 10, each line counted in Contador: the older layouts' record 11.
    std::function<void(const TValoresNota& nota)> itens;
    // What the description of an NF-e key whose issuer differs from the
    // invoice's begins with, before "Nota: ".
    TTextoAno codigoEmitente = QStringLiteral("(ERRO SICOM CÓD. 633) ");
    // The issuer's document is its tax number, else its foreign document;
    // the layouts without a foreign issuer read the tax number alone.
    bool documentoEstrangeiro = true;
};
void Gerar(TModuloGerador& dm, const TTabelas& tabelas, const TRegrasNTF& regras);
// The rules `regras` binds, for the rule ledger (its hooks are none).
std::vector<TRegraLida> Regras(const TRegrasNTF& regras = {});

// Record 11, an item of the invoice, which the suite keeps no source of:
// the invoice's code, the item empty, the amounts zero.
const TTabelaCampos<TValoresNota>& Registro11();
// The `itens` of a layout that writes record 11 once for each entity of
// code 0 (its placeholder selection, read here once for the file), each line
// with the error of its empty item, counted.
std::function<void(const TValoresNota& nota)> Itens_Sem_Origem(TModuloGerador& dm);

// The state's numeric code of the statistics institute (IBGE) for its
// two-letter abbreviation, 0 for any other text.
int CodigoUF(const QString& uf);

} // namespace EscritorNTF
