#pragma once
// The month's commitments file (EMP) as the layout years share it: its
// look-ups and selections, the rules every year applies to a commitment's
// record 10, the checks of its records 12 and 30 and the values its records'
// fields take. Each year passes the tables of its records' fields, as its
// layout lists them, and says what its selections add. Record 30's late
// links are of commitments as record 10 selects them (kind, amount,
// reinforcement, a budget line, not an extra one, and the entity).
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class TClientDataSet;

namespace EmpenhosMes {

struct TOrdenador {
    QDate inicio, fim;
    QString codlo, cpf;
    // The CPF's digits, as the record takes them.
    QString digitos;
};

struct TLicitacao {
    QString execucaoObra, artigoInciso;
};

struct TContrato {
    QString nro1, nro2, unidade;
};

// What every commitment's record 10 looks up, read once per file, and the
// window's box that keeps the procurement numbers out.
struct TConsultas {
    std::vector<TOrdenador> ordenadores;
    // The officers of each unit (local code), in the register's order: a
    // commitment goes through its unit's few, not the entity's all.
    std::map<QString, std::vector<TOrdenador>> ordenadoresDaUnidade;
    const std::vector<TOrdenador>& Ordenadores(const QString& codlo) const;
    std::map<QString, TLicitacao> licitacoes;
    std::map<QString, TContrato> contratos;
    bool semLicitacao = false;
};

struct TEmpenho;

// What a layout year states otherwise in the rules all years share; the
// defaults are the newer years'.
struct TRegras {
    // The characters of the description the selection keeps before cleaning.
    int especificacao = 2000;
    // Where the amendment sequence stands in TERMO (first character 1).
    int inicioTermo = 3;
    int tamanhoTermo = 3;
    // The procurement kind of a commitment without a process.
    QString semLicitacao = QStringLiteral("99");
    // The kinds whose process number and year are written; empty: every kind
    // but the one without a process.
    QStringList comProcesso{};
    // The process without modality: the caption's words around the process
    // number and the description.
    TTextoAno modalidadeProcesso = QStringLiteral(" Proc. Licit. ");
    TTextoAno modalidadeFim = QStringLiteral(" sem tipo de modalidade informada");
    TTextoAno modalidadeDescricao = QStringLiteral("Sem Modalidade Informada");
    // The description's signs (punctuation, symbols) turned into blanks; the
    // older years keep them.
    bool semSinais = true;
    // The article 24 warning of a dispensation: on any "I" in the article's
    // text (the older years), else on section I or II written as such.
    bool incisoPorLetra = false;
    // The check of the budget lines' functional and economic classification
    // before the file (the older years run none).
    bool verificarFuncional = true;
    // The warning of a record 12 whose creditor has no document (none, or
    // one registered without it): only the years that warn of it set it,
    // the others send the blank number unlogged.
    bool avisarCredorSemDocumento = false;
    // A year's check of CdsAux1's current row, a source of the commitment,
    // before its record 11.
    std::function<void(const TEmpenho&, const QString& fonte)> fonte11{};
};

// The commitment of CdsAux's current row with the values record 10 writes.
struct TEmpenho {
    QString unidade, unidadeCompleta, numero, numeroPad, data;
    QString especificacao, termo;
    // The kinds of agreement; the number the agreement has whatever its kind.
    QString despConvenio, despConge, numeroConvenio;
    QString nroConvenio, dataConvenio, nroConge, dataConge;
    QString cpf, licitacao, tipoProcesso, nroProcesso, anoProcesso, orgaoResp, unidResp;
    QString despContrato, unidContrato, nroContrato, anoContrato;
};

// A date for the DS code: nothing for a null date.
QString Data(TClientDataSet& cds, const char* nome);
// SQL: the date `coluna` lies in the exercise :ANO up to the month :MES, or
// in an earlier year.
QString SQL_Assinado(const char* coluna);

// The rules up to the agreements: the description, the amendment term, the
// pension fund's commitment type (logged with the year's advice
// `resolverRPPS`) and the agreement or congener agreement written.
TEmpenho Ler_Empenho(TModuloGerador& dm, const QString& resolverRPPS, const TRegras& regras = TRegras());
// The rest: the authorising officer, the procurement kind and its process,
// the contract and the procurement's responsible organ and unit, each
// check logged.
void Completar_Empenho(TModuloGerador& dm, const TConsultas& consultas, TEmpenho& e,
                       const TRegras& regras = TRegras());
// The values the fields of each record take: the commitment and the
// current row of the record's selection. The years' tables name the same
// function for a field they take alike.
struct TValoresEmpenho {
    TModuloGerador& dm;
    const TEmpenho& e;
};
// CdsAux1's current row, a source of the commitment, with its source's code.
struct TValoresFonte {
    TModuloGerador& dm;
    const TEmpenho& e;
    QString fonte;
};
// CdsAux2's current row, a creditor of the commitment, with its document's digits.
struct TValoresCredor {
    TModuloGerador& dm;
    const TEmpenho& e;
    QString documento;
};
// CdsAux3's current row, a reinforcement.
struct TValoresReforco {
    TModuloGerador& dm;
};
// CdsAux4's current row, a late link, with its contract's number and unit.
struct TValoresVinculo {
    TModuloGerador& dm;
    QString contrato, unidContrato;
};

// Record 10.
namespace Campos10 {
QString tipo(const TValoresEmpenho& v);
QString orgao(const TValoresEmpenho& v);
QString unidade(const TValoresEmpenho& v);
QString funcao(const TValoresEmpenho& v);
QString subfuncao(const TValoresEmpenho& v);
QString programa(const TValoresEmpenho& v);
QString acao(const TValoresEmpenho& v);
QString elemento(const TValoresEmpenho& v);
QString subelemento(const TValoresEmpenho& v);
QString numero(const TValoresEmpenho& v);
QString data(const TValoresEmpenho& v);
QString modalidade(const TValoresEmpenho& v);
QString tipoEmpenho(const TValoresEmpenho& v);
QString valor(const TValoresEmpenho& v);
QString especificacao(const TValoresEmpenho& v);
QString despContrato(const TValoresEmpenho& v);
QString unidContrato(const TValoresEmpenho& v);
QString nroContrato(const TValoresEmpenho& v);
QString anoContrato(const TValoresEmpenho& v);
QString termo(const TValoresEmpenho& v);
QString despConvenio(const TValoresEmpenho& v);
QString nroConvenio(const TValoresEmpenho& v);
QString dataConvenio(const TValoresEmpenho& v);
QString despConge(const TValoresEmpenho& v);
QString nroConge(const TValoresEmpenho& v);
QString dataConge(const TValoresEmpenho& v);
QString licitacao(const TValoresEmpenho& v);
QString orgaoResp(const TValoresEmpenho& v);
QString unidResp(const TValoresEmpenho& v);
QString nroProcesso(const TValoresEmpenho& v);
QString anoProcesso(const TValoresEmpenho& v);
QString tipoProcesso(const TValoresEmpenho& v);
QString cpf(const TValoresEmpenho& v);
// The years that keep the description's punctuation, send the contract's
// signing date for a contract signed by the month only and end the record
// with the pension fund's commitment type.
QString especificacaoComSinais(const TValoresEmpenho& v);
QString dataContratoAssinado(const TValoresEmpenho& v);
QString tipoEmpRpps(const TValoresEmpenho& v);
} // namespace Campos10

// Record 12.
namespace Campos12 {
QString tipo(const TValoresCredor& v);
QString unidade(const TValoresCredor& v);
QString numero(const TValoresCredor& v);
QString tipoDocumento(const TValoresCredor& v);
QString documento(const TValoresCredor& v);
// A person (1) or a company (2) by the creditor's CODTIP; any other creditor
// without kind and without number.
QString tipoPessoaOuEmpresa(const TValoresCredor& v);
QString documentoPessoaOuEmpresa(const TValoresCredor& v);
} // namespace Campos12

// Record 30.
namespace Campos30 {
QString tipo(const TValoresVinculo& v);
QString orgao(const TValoresVinculo& v);
QString unidade(const TValoresVinculo& v);
QString numero(const TValoresVinculo& v);
QString data(const TValoresVinculo& v);
QString unidContrato(const TValoresVinculo& v);
QString contrato(const TValoresVinculo& v);
QString anoContrato(const TValoresVinculo& v);
QString termo(const TValoresVinculo& v);
QString convenio(const TValoresVinculo& v);
QString dataConvenio(const TValoresVinculo& v);
QString conge(const TValoresVinculo& v);
QString dataConge(const TValoresVinculo& v);
// The contract's signing date (DATAASSINATURACONTRATO of the late links).
QString dataContrato(const TValoresVinculo& v);
} // namespace Campos30

// The records' fields as a year's layout lists them.
// A layout without late links has no record 30 table: none read or written.
struct TTabelas {
    TTabelaCampos<TValoresEmpenho> registro10{};
    TTabelaCampos<TValoresFonte> registro11{};
    TTabelaCampos<TValoresCredor> registro12{};
    TTabelaCampos<TValoresReforco> registro20{};
    TTabelaCampos<TValoresVinculo> registro30{};
};
// The tables of records 11 and 20, which the years list alike.
const TTabelaCampos<TValoresFonte>& Registro11();
const TTabelaCampos<TValoresReforco>& Registro20();
// Record 12 with a creditor's kind and number for a person or a company
// only, and record 30 with the contract's signing date, as the years of
// Contrato_Por_Assinatura list them.
const TTabelaCampos<TValoresCredor>& Registro12_Pessoa_Ou_Empresa();
const TTabelaCampos<TValoresVinculo>& Registro30_Assinatura();
// The tables described for the comparison of years, in the file's order.
std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas);

// A year's own columns of a selection, each its name and its expression:
// parts of the query the year writes itself, none unless it names them.
using TSqlAnoColunas = std::vector<std::pair<QString, TSqlAno>>;

// What a year's file adds to the shared selections, and its records' fields.
// The SQL parts are the year's own (TSqlAno): empty, the piece adds none, or
// keeps its own expression where the year's would stand.
struct TAno {
    TRegras regras{};
    TTabelas tabelas{};
    // The commitments' further columns (name, expression over d, dd, cv ...),
    // grouped as the others.
    TSqlAnoColunas colunas10;
    // The creditors' columns after the document's number, and their order
    // (empty: none given).
    TSqlAno colunas12;
    TSqlAno ordem12;
    // A further column of the late links' contract half and agreement half
    // (both or neither).
    TSqlAno contrato30, convenio30;
    // The year's own SQL condition (over d, bound as the month's queries
    // are) that the late links' commitments meet besides record 10's kind,
    // amount, reinforcement, budget line and entity; empty: none.
    TSqlAno condicoes30{};
    // CdsAux's current row read and checked as the year does (Ler_Empenho,
    // the year's own checks, Completar_Empenho), before its record 10.
    std::function<TEmpenho(const TConsultas&)> empenho;
    // The year's own step on CdsAux2's current row before its record 12.
    std::function<void()> credor{};
    // The year's own check of CdsAux3's current row, a reinforcement, before
    // its record 20.
    std::function<void()> reforco{};
    // The year's own SQL (over d, dd, c, cv, cl) of the commitment's kinds of
    // contract, of procurement and of process; empty: the shared ones.
    TSqlAno despContrato10{}, despLicitacao10{}, tipoProcesso10{};
    // The year's own SQL (over cv) of the kinds of agreement and of congener
    // agreement; empty: the shared ones, by signing date.
    TSqlAno despConvenio10{}, despConge10{};
    // The year's own SQL (over c and its managing unit tu) of the unit the
    // contract look-up gives record 10; empty: the shared one.
    TSqlAno unidadeContrato{};
    // The year's own check of CdsAux4's current row, a late link of the
    // contract number `contrato` (empty: an agreement's), after the check of
    // its contract's unit.
    std::function<void(const QString& contrato)> vinculo30{};
};

// The years that group the commitments also by agreement, modality, public
// call, article, price registration, classification and creditor, and list
// the creditors with their code by document number.
void Agrupar_Por_Credor(TAno& ano);

// The years that tell a commitment's contract "1" or "4" by its signing date
// whoever signed it and send that date (DATAASSINATURACONTRATO), know the
// procurement kind by the process's own modality text and take a contract's
// unit from its managing unit's court code, else its local code.
void Contrato_Por_Assinatura(TAno& ano);
// Their log of a late link's contract without signing date.
void Avisar_Contrato_Sem_Assinatura(TModuloGerador& dm, TAno& ano);

// The tables of the years of Ano_Assinatura: record 10 with the process
// number in 12 characters, the contract's signing date of a contract signed
// by the month and the pension fund's commitment type last, record 11
// without CO, record 12 of a person or a company only.
const TTabelas& Tabelas_Assinatura();

// The tables of the layouts that name the contract by its exercise: record
// 10 with the procurement's responsible organ by its CNPJ, the process number
// in 16 characters and the contract's exercise, record 12 with the
// creditor's registered document kind, record 30 with the contract's
// exercise.
const TTabelas& Tabelas_Exercicio_Contrato();

// The years whose description keeps its signs and 500 characters, whose
// amendment sequence is TERMO's characters 4 and 5, whose procurement kind
// without a process is "1" and whose process goes out for kinds 2 to 4: their
// tables, their contracts by signing date (Contrato_Por_Assinatura), a
// contract's unit by its managing unit's court code, else that unit's organ
// and unit, else the managing local code.
void Ano_Assinatura(TAno& a);
// Their steps on the run: the contract without signing date logged
// (Avisar_Contrato_Sem_Assinatura); `credor` takes each creditor's supplier
// code.
void Ganchos_Assinatura(TModuloGerador& dm, TAno& a, std::function<void(const QString&)> credor);

// The years that tell the process's kind by its modality's own name and its
// public call: 1 or 2 for a dispensation or an inexigibility without call,
// 4 or 3 with one, else 0.
void Processo_Por_Modalidade(TAno& ano);

// The years that know the procurement kind by how the process's modality
// begins: a dispensation or an inexigibility (3), a work, goods and
// services, an auction or a trading session (2), else 1 ("OBRA DISPENSA" is
// a work); and the process's kind by the dispensation or inexigibility its
// modality names, with or without public call (Processo_Por_Modalidade's
// kinds).
void Licitacao_Pelo_Inicio(TAno& ano);

// The CPF of CdsAux's current commitment's officer: the first of its unit's
// officers over the commitment's date (none found: e.cpf, which
// Completar_Empenho left empty with its error logged).
QString Primeiro_Ordenador(TModuloGerador& dm, const TConsultas& consultas, const TEmpenho& e);

// The units responsible for procurements of the exercises read so far in
// the file: none for a database that does not open.
using TUnidadesAnteriores = std::map<QString, std::optional<QString>>;

// The unit responsible for CdsAux's current row's process of kind 2 or 3
// that has none: the entity's as the database of the homologation's
// exercise keeps it, however far back (the entity's own when that database
// does not open or the exercise is not earlier).
void Unidade_Da_Homologacao(TModuloGerador& dm, const TConsultas& consultas, TEmpenho& e,
                            TUnidadesAnteriores& anteriores);

// TAno::empenho of the years whose first officer signs and whose earlier
// exercises' units are read however far back: Ler_Empenho (with the year's
// advice `resolverRPPS`), Completar_Empenho, Primeiro_Ordenador and
// Unidade_Da_Homologacao, on `ano`'s rules; then the year's own step
// `doAno`, given the commitment as Ler_Empenho read it.
void Ler_Com_Primeiro_Ordenador(TModuloGerador& dm, TAno& ano, const QString& resolverRPPS,
                                std::function<void(TEmpenho& e, const TEmpenho& lido)> doAno = {});

// TAno::empenho of the years without checks of their own: Ler_Empenho (with
// the year's advice `resolverRPPS`) then Completar_Empenho, on `ano`'s
// rules.
void Ler_E_Completar(TModuloGerador& dm, TAno& ano, const QString& resolverRPPS);

// The rules `ano` binds, for the rule ledger: its values, its words and its
// query parts, each part with the statement it stands in.
std::vector<TRegraLida> Regras(const TAno& ano);

// 5.15 EMP: the file opened, the checks of the classifications, the
// earlier exercises' databases and the look-ups, the selections, then each
// commitment with its sources and creditors, the reinforcements and the
// late links; "99;" when nothing was written.
void Gerar(TModuloGerador& dm, const TAno& ano);

} // namespace EmpenhosMes
