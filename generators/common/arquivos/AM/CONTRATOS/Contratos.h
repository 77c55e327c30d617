#pragma once
// The contracts file (5.09 CONTRATOS) in what the layout years write alike:
// the month's contracts with their record 10 and items (11), the source of
// the contractor's signatories, and the amendments (20, 21), apostilles (30)
// and rescissions (40) that follow them; the helpers of their keys, numbers
// and units. Each year's writer walks them in its own order, with the
// records of its own between them; ContratosDoMes.h walks records 10, 13 and
// 20 to 40 with a year's rules.
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Contratos {

using TValores = TMotorGerador::TValores;

// Record 10's values, each as its field takes it.
struct TContrato10 {
    QString tipoCadastro, chave, codigoSicom, codunidade, numeroContrato, anoContrato, dtassi;
    // contDecLicitacao, and whether the process is a small purchase (whose
    // origin is "1" and whose process is not sent).
    QString origem;
    bool pequenaCompra = false;
    QString cnpjGestor, unidResp;
    // The process's number and exercise (digits), for the layouts that send
    // them with the origin.
    QString nroProcesso, anoProcesso;
    QString tipoProcesso, natureza, objeto, vigeni, indicadorVigencia, vigenf, valor, fornecimento, pagamento,
        reajuste, dataReajuste, periodicidade, criterio, dscCriterio, indice, dscIndice, unidPrazo, prazo,
        multaRescisoria, multaInadimplemento, garantia, cpfSignatario, dtpubl, veiculo;
};

// Record 10's process number or exercise, empty for a small purchase and
// for the origins in `semProcesso`.
QString Do_Processo(const TContrato10& v, std::initializer_list<const char*> semProcesso, const QString& valor);

// The values of records 20 (an amendment), 30 (an apostille) and 40 (a
// rescission), each as its field takes it; the contract's signing day for
// the layouts that send it.
struct TTermo20 {
    QString seq, codigoSicom, unidadeAnterior, unidade, numeroContrato, exercicioContrato, numeroTermo, assinatura,
        tipoAlteracaoValor, tipo, descricao, novaDataTermino, percentual, criterio, dscCriterio, indice, dscIndice,
        valor, publicacao, veiculo, assinaturaContrato;
};
struct TTermo30 {
    QString codigoSicom, unidadeAnterior, unidade, numeroContrato, exercicioContrato, tipo, numeroTermo, data,
        tipoAlteracao, descricao, percentual, criterio, dscCriterio, indice, dscIndice, valor, assinaturaContrato;
};
struct TTermo40 {
    QString codigoSicom, unidadeAnterior, unidade, numeroContrato, exercicioContrato, data, valor, assinaturaContrato;
};

// Record 13's values: the contractor and its legal representative (the
// signatory of CdsAux3's current row). The representative's supplier kind
// (CODTIP) is null when no supplier row has its document.
struct TRepresentante13 {
    QString chave, tipoContratado, documentoContratado, nomeContratadoEstrangeiro;
    std::optional<QString> codtipRepresentante;
    QString documentoRepresentante;
};
namespace Valores13 {
// A company or a person; any other kind is not said.
QString tipoRepresentante(const TRepresentante13& v);
} // namespace Valores13
// Record 13's fields as the years that list them alike take them.
const TTabelaCampos<TRepresentante13>& Campos_Representante13();

// The fields of records 20, 30 and 40 as the years that take them alike
// list them; a year whose layout lists them otherwise passes its own.
const TTabelaCampos<TTermo20>& Campos_Termo20();
const TTabelaCampos<TTermo30>& Campos_Termo30();
const TTabelaCampos<TTermo40>& Campos_Termo40();


// ---- the contracts of the month
// The contracts of the month of the entity (alias `alias`, parameters of
// Valores_Contratos) and the usual exclusions.
QString SQL_Contratos_Do_Periodo(const QString& alias);
QString SQL_Contrato_Usual(const QString& alias);
TValores Valores_Contratos(const TModuloGerador& dm);
// The contract's key: the year's digits and those of the code's first four.
QString Chave_Contrato(const QString& ano, const QString& codigo);
// Bases made before the previous managing unit was kept get its column;
// raises when it is missing and cannot be added.
void Garantir_Unidade_Anterior(TModuloGerador& dm);

// The sources of record 10 (CdsAux, by contract code, the process's
// modality both as the modality register and as the process names it), of
// the items of record 11 (CdsAux1) and of the contractor's signatories
// (CdsAux3), and the small-purchase processes ("Art. 75, II") as "numlic;db".
void Abrir_Contratos(TModuloGerador& dm, const TValores& valores);
void Abrir_Itens(TModuloGerador& dm, const TValores& valores);
void Abrir_Signatarios(TModuloGerador& dm, const TValores& valores);
QSet<QString> Pequenas_Compras(TModuloGerador& dm);
// The condition on `con` of the sources that a lease or a concession (kinds
// 04 and 05) has none of.
QString SQL_Com_Fornecimento();
// A detail source's rows by their contract (column `codigo`) and base.
CamposCds::TLinhasPorChave Por_Contrato(TClientDataSet& cds, const char* codigo);
QString Chave_Linhas(const QString& codigo, const QString& db);

// The month's sources a writer walks: the contracts on CdsAux, in the order
// of their code, with their items, allocations (when the year sends them)
// and signatories by contract, and the small-purchase processes; the
// record-progress total set to the contracts.
struct TFontes {
    QSet<QString> pequenaCompra;
    CamposCds::TLinhasPorChave itens, signatarios;
    std::optional<CamposCds::TLinhasPorChave> dotacoes;
};
TFontes Abrir_Fontes(TModuloGerador& dm, bool comDotacoes);

// What the records that follow record 10 repeat of their contract and find
// their rows by.
struct TContrato {
    QString codigo, db, chave, cpfSignatario;
    int natureza = 0;
    // Natures 4 and 5: no supply, term, penalty, guarantee nor items.
    bool semItens = false;
    // TIPOCO without its second character.
    bool semNatureza = false;
};

// Records 11 of the contract (the rows of `itens`), or the error of a
// contract without items.
void Gravar_Itens(TModuloGerador& dm, const TContrato& c, const CamposCds::TLinhasPorChave& itens);
// The error of a contract without items.
void Sem_Itens(TModuloGerador& dm, const TContrato& c);
// The contractor's signatories of kind 'F' of the contract (the rows of
// `signatarios`), each made current on CdsAux3 for `registro13`, or the
// error of a contract without any.
void Gravar_Representantes(TModuloGerador& dm, const TContrato& c, const CamposCds::TLinhasPorChave& signatarios,
                           const std::function<void()>& registro13);
// Of CdsAux3's current row: the representative's document (digits of its
// CPF), checked against the contracting signatory's (two blank ones count
// as equal), and the contractor's (its tax number, else its foreign
// document), digits only.
QString Documento_Representante(TModuloGerador& dm, const TContrato& c);
QString Documento_Contratado(TModuloGerador& dm);
// The errors of the contract's representative whose document is the
// contracting signatory's, and of one without document.
void Documento_Igual_Ao_Contratante(TModuloGerador& dm, const TContrato& c);
void Representante_Sem_Documento(TModuloGerador& dm, const TContrato& c);
// The works fields of an item (records 11 and 21) of `cds`'s current row:
// for natures 1 and 7 (`obra`) those its work table calls for, with its
// product; the item code alone for any other nature.
struct TItemObra {
    QString item, tabela, sinapi, sicro, descricao, planilha, cadpro;
    bool obra = false;
};
TItemObra Item_Obra(TClientDataSet& cds, int natureza);
// Those fields as the records send them.
QString Formatar_Item_Obra(const TItemObra& o);
// The works fields of an item (records 11 and 21), checked.
QString Campos_Item_Obra(TModuloGerador& dm, TClientDataSet& cds, const QString& registro, int natureza,
                         const QString& contrato);
// Record 21 of CdsAux5's current item of the amendment numbered `seq`, its
// works fields `obra` as formatted.
QString Linha_Item_Aditado(TModuloGerador& dm, const QString& seq, const QString& obra);
QString Lote_Item(const QString& discr7, const QString& lotelic);
// The document kind of a supplier's CODTIP: company '01' is 2, person '02'
// 1, any other 3.
QString Tipo_Documento(const QString& codtip);
// Record 13 of CdsAux3's current row in the fields `registro13`, with the
// representative's document `documento` as the year checked it.
void Gravar_Representante(TModuloGerador& dm, const TContrato& c, const TTabelaCampos<TRepresentante13>& registro13,
                          const QString& documento);
// Record 13 of CdsAux3's current row for the layouts that say only a
// company ("2") or a person ("1") and the contractor's tax number; two
// blank documents count as equal.
void Gravar_Contratado_Representante(TModuloGerador& dm, const TContrato& c);
// The same in the fields `registro13` of a layout that lists them otherwise.
void Gravar_Contratado_Representante(TModuloGerador& dm, const TContrato& c,
                                     const TTabelaCampos<TRepresentante13>& registro13);
// Whether the contract `codigo` has no works (a bound value).
bool Sem_Obra(TModuloGerador& dm, const QString& codigo);
// The date a contract of CdsAux's current row may not precede: an
// adhesion's opening, none for a works execution, a waiver's publication
// (DTPUB), a tender's ratification; none else.
QDate Data_Processo(TClientDataSet& cds);

// ---- the budget allocations of the contracts (record 12)
// The allocations of the month's contracts (CdsAux2, by contract code).
void Abrir_Dotacoes(TModuloGerador& dm, const TValores& valores);
// Record 12 of CdsAux2's current row; one of an earlier year without source
// takes it from that year's database.
void Gravar_Dotacao(TModuloGerador& dm, const TContrato& c);
// Records 12 of the contract (the rows of `dotacoes`), or the error of a
// contract without any; the number of records written.
int Gravar_Dotacoes(TModuloGerador& dm, const TContrato& c, const CamposCds::TLinhasPorChave& dotacoes);
// The source of an earlier year's allocation in that year's database, empty
// when it is missing.
QString Fonte_Ficha_Anterior(TModuloGerador& dm, int ano, int ficha);

// ---- the terms that follow the contracts
// The contract number of records 20 to 50 (false when its text has no
// digit) and a term's number (false when it is not a whole number; with
// `porDigitos` when its first part has no digit).
bool Numero_Contrato_Termo(TClientDataSet& cds, const QString& codigo, QString& numero);
bool Numero_Termo(const QString& termo, QString& numero, bool porDigitos = false);
QString Unidade_Anterior(TClientDataSet& cds, const QString& unidade);
// A contract or term number the court cannot read stops nothing: its
// record carries this error and the rest of the file is written.
void Numero_Nao_Numerico(TModuloGerador& dm, const QString& registro, const QString& oque, const QString& codigo,
                         const QString& texto);
// The contract number of `cds`'s current row for record `registro` ("(20)"
// ...), its error logged.
QString Numero_Do_Contrato(TModuloGerador& dm, TClientDataSet& cds, const char* registro, const QString& codigo);
// The managing unit of the contract `con` as its own registration gives it,
// as column `nome`, and its join; the condition that joins a term `t` to its
// contract and that of the entity's reportable contracts.
QString SQL_Unidade(const char* nome);
QString SQL_Junta_Unidade();
QString SQL_Termo_Do_Contrato();
QString SQL_Da_Entidade();
// The lot of the item of a changed-items row `g` (columns numlic, cadpro
// and db) in its process's final proposal, null without one.
QString SQL_Lote_Da_Proposta(const char* g);
// The columns of the contract the records 30 to 50 repeat.
QString SQL_Colunas_Contrato();
// The errors of a readjustment term ("ADITAMENTO", "APOSTILAMENTO")
// without its percentage, index or index description.
void Conferir_Reajuste_Termo(TModuloGerador& dm, const char* termo, const QString& codigo, const QString& percentual,
                             const QString& indice, const QString& dscIndice);
// The errors of the amendment of `cds`'s current row without its vehicle or
// published before it was signed (or never); its vehicle.
QString Conferir_Publicacao_Termo(TModuloGerador& dm, TClientDataSet& cds, const QString& codigo, const QString& termo);
// The error of a record 20 to 50 without its managing unit.
void Sem_Unidade(TModuloGerador& dm, const QString& contrato);
// The error of a record `registro` ("(20)" ...) that carries the signature
// date `assinatura` of contract `contrato` when that date is empty: the
// contracts are taken by the month of their signature, so no record 10
// ever tells of such a contract.
void Sem_Assinatura_Do_Contrato(TModuloGerador& dm, const char* registro, const QString& contrato,
                                const QString& assinatura);

} // namespace Contratos
